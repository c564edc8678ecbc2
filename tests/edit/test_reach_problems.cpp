// What no way from the start reaches, named in the Problems list as the level maker works,
// and what a proof says about it: the melons a proof that gives up never reached, and a
// proof stopped by an edit instead of one that answers for a level that is gone.

#include <QDockWidget>
#include <QListWidget>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "editor_driver.h"

using namespace zorblax;
using namespace zorblax::edit;
using zorblax::edit::test::EditorDriver;

namespace {

constexpr int kCheckWaitMs = 10000;  // generous: the machine may be busy; the figure is the bench's

QListWidgetItem* problemContaining(EditorDriver& d, const QString& text) {
    QListWidget* list = d.window.problemList();
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->text().contains(text)) return list->item(i);
    return nullptr;
}

// A floor with the start on it and a melon on it; a second melon far up in the air.
void buildFloorAndMelons(EditorDriver& d) {
    d.key(Qt::Key_B);
    d.drag({600, 6000}, {12000, 6300});
    d.key(Qt::Key_T);
    d.click({1500, 5400});
    d.key(Qt::Key_S);
    d.drag({780, 3780}, {9000, 5850});  // the exit onto the floor
    d.key(Qt::Key_M);
    d.click({6000, 5850});
    d.canvas().setZoom(0.05, QPointF(0, 0));
    d.click({6000, -20000});
    d.key(Qt::Key_S);
}

}  // namespace

class ReachProblemsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void whatCannotBeReachedIsListed();
    void anEditStopsAProofUnderWay();
};

void ReachProblemsTest::whatCannotBeReachedIsListed() {
    EditorDriver d;
    buildFloorAndMelons(d);
    LevelDocument& doc = d.window.document();
    QCOMPARE(doc.level().melons.size(), 2u);
    QTRY_VERIFY_WITH_TIMEOUT(problemContaining(d, "Melon 2: no way from the start reaches it"), kCheckWaitMs);
    QVERIFY(!problemContaining(d, "Melon 1"));
    QVERIFY(!problemContaining(d, "exit"));
    QVERIFY(d.window.findChild<QDockWidget*>("problems_dock")->windowTitle().contains("(1)"));

    // a click on it goes to the melon
    QListWidget* list = d.window.problemList();
    QListWidgetItem* listed = problemContaining(d, "Melon 2");
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(listed).center());
    QVERIFY((doc.selection() == ItemSet{{ItemRef::Kind::Melon, 1}}));

    // it does not stop a save: the level may be half made
    QTemporaryDir dir;
    QVERIFY(d.window.saveTo(dir.filePath("lvl2.txt")));

    // the exit taken up into the air is listed too, and goes from the list when undone
    d.window.document().setSelection({{ItemRef::Kind::Box, 0}});
    d.canvas().setFocus();
    for (int i = 0; i < 13; ++i) QTest::keyClick(&d.canvas(), Qt::Key_Up, Qt::ShiftModifier);  // 1500 twips each
    QTRY_VERIFY_WITH_TIMEOUT(problemContaining(d, "The exit (box 0): no way from the start reaches it"),
                             kCheckWaitMs);
    for (int i = 0; i < 13; ++i) d.key(QKeySequence(QKeySequence::Undo));
    QTRY_VERIFY_WITH_TIMEOUT(!problemContaining(d, "exit") && problemContaining(d, "Melon 2"), kCheckWaitMs);
    d.key(QKeySequence(QKeySequence::Undo));  // the melon in the air was the last thing made before
    QTRY_VERIFY_WITH_TIMEOUT(problemContaining(d, "None"), kCheckWaitMs);
}

void ReachProblemsTest::anEditStopsAProofUnderWay() {
    EditorDriver d;
    buildFloorAndMelons(d);
    QSignalSpy progress(&d.window.proofRunner(), &ProofRunner::progress);
    QSignalSpy finished(&d.window.proofRunner(), &ProofRunner::finished);
    d.key(Qt::Key_F5);
    QVERIFY(progress.wait(10000));
    d.window.document().setSelection({{ItemRef::Kind::Melon, 0}});
    QTest::keyClick(&d.canvas(), Qt::Key_Left);  // no Esc: the edit itself stops the proof
    QVERIFY(finished.wait(10000));
    QCOMPARE(finished.front().front().value<ProofResult>().outcome, SolveOutcome::Cancelled);
    QVERIFY(!d.window.proofRunner().running());
    QVERIFY2(d.window.proofStatus().startsWith("Not proven: press F5"), qPrintable(d.window.proofStatus()));
    QVERIFY2(d.window.proofStatus().contains("the edit stopped the proof"), qPrintable(d.window.proofStatus()));
}

QTEST_MAIN(ReachProblemsTest)
#include "test_reach_problems.moc"
