// The clipboard as a level maker uses it: boxes and melons as lines of text, pasted where
// the pointer is, from this editor, another one or any other program; the whole level as
// its file's text. Text that cannot be pasted says why and changes nothing.

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTest>

#include "editor_driver.h"
#include "level/level_writer.h"

using namespace zorblax;
using namespace zorblax::edit;
using zorblax::edit::test::EditorDriver;

namespace {

QString written(const LevelDocument& doc) { return QString::fromStdString(write_level(doc.level())); }

void closeRefusal(EditorDriver& d) {
    if (auto* box = d.window.findChild<QMessageBox*>("refusal")) box->close();
}

}  // namespace

class ClipboardTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void wholeLevelGoesThroughTheClipboard();
    void textFromAnotherProgramPastesAtThePointer();
    void itemsGoFromOneOpenLevelToAnother();
    void textThatCannotBePastedSaysWhyAndChangesNothing_data();
    void textThatCannotBePastedSaysWhyAndChangesNothing();
};

void ClipboardTest::wholeLevelGoesThroughTheClipboard() {
    EditorDriver from;
    QVERIFY(from.window.openFile(ZORBLAX_DATA_DIR "/lvl12.txt"));
    const QString level = written(from.window.document());
    from.key(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    QCOMPARE(QGuiApplication::clipboard()->text(), level);  // the file's text, to send in a message

    EditorDriver to;
    const QString fresh = written(to.window.document());
    to.key(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V));
    QCOMPARE(written(to.window.document()), level);
    QVERIFY(to.window.isWindowModified());
    to.key(QKeySequence(QKeySequence::Undo));  // one step, and it takes the paste back
    QCOMPARE(written(to.window.document()), fresh);
}

void ClipboardTest::textFromAnotherProgramPastesAtThePointer() {
    EditorDriver d;
    LevelDocument& doc = d.window.document();
    // as Copy writes it, with the line ends and blanks a chat program may bring
    QGuiApplication::clipboard()->setText("box 1800 9000 1500 300 guard\r\n\r\n  melon\t2100 8400 \r\n");
    d.hover({6000, 4500});
    d.key(QKeySequence(QKeySequence::Paste));
    QCOMPARE(doc.level().boxes.size(), 2u);
    QCOMPARE(doc.level().melons.size(), 1u);
    const LevelBox box = doc.level().boxes[1];
    const LevelMelon melon = doc.level().melons[0];
    QCOMPARE(box.width, 1500.f);
    QCOMPARE(box.height, 300.f);
    QVERIFY(doc.level().guards[1]);
    // the two keep their places to one another, and their middle is at the pointer, on the grid
    QCOMPARE(melon.left - box.left, 300.f);
    QCOMPARE(melon.top - box.top, -600.f);
    const QRectF together = QRectF(box.left, box.top, box.width, box.height).united(doc.rect({ItemRef::Kind::Melon, 0}));
    QVERIFY2(std::abs(together.center().x() - 6000) <= 75 && std::abs(together.center().y() - 4500) <= 75,
             qPrintable(QStringLiteral("middle at %1, %2").arg(together.center().x()).arg(together.center().y())));
    QCOMPARE(std::fmod(box.left, 150.f), 0.f);
    QCOMPARE(std::fmod(box.top, 150.f), 0.f);
}

void ClipboardTest::itemsGoFromOneOpenLevelToAnother() {
    EditorDriver from, to;
    QApplication::setActiveWindow(&from.window);  // shortcuts go to the active window
    from.key(Qt::Key_B);
    from.drag({3000, 3000}, {6000, 3300});
    from.key(Qt::Key_G);
    from.key(QKeySequence(QKeySequence::Copy));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("box 3000 3000 3000 300 guard\n"));

    QApplication::setActiveWindow(&to.window);
    to.hover({4500, 6000});
    to.key(QKeySequence(QKeySequence::Paste));
    const LevelData& got = to.window.document().level();
    QCOMPARE(got.boxes.size(), 2u);
    QCOMPARE(got.boxes[1].width, 3000.f);
    QCOMPARE(got.boxes[1].height, 300.f);
    QVERIFY(got.guards[1]);
    QCOMPARE(got.boxes[1].top, 5850.f);  // its middle at the pointer
    QVERIFY((to.window.document().selection() == ItemSet{{ItemRef::Kind::Box, 1}}));
}

void ClipboardTest::textThatCannotBePastedSaysWhyAndChangesNothing_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("wholeLevel");  // Paste Level rather than Paste
    QTest::addColumn<QString>("said");

    QTest::newRow("prose") << "see you at eight" << false << "Line 1 (\"see you at eight\") is not a box or a melon";
    QTest::newRow("a box short of its height") << "melon 1 2\nbox 1 2 3" << false << "Line 2";
    QTest::newRow("a word for a number") << "box 10 ten 30 40 -" << false << "\"ten\" is not a number";
    QTest::newRow("a guard misspelt") << "box 10 20 30 40 gaurd" << false << "neither \"guard\" nor \"-\"";
    QTest::newRow("nothing") << "" << false << "no boxes or melons";
    QTest::newRow("a whole level") << "6360;360;2;480;3720;615;135;1320;4680;4935;135;1;2160;3600;0;x;0;true;" << false
                                   << "Paste Level";
    QTest::newRow("items as a level") << "box 10 20 30 40 -" << true << "The game cannot read the clipboard's text";
    QTest::newRow("a level cut short") << "6360;360;2;480;3720;" << true << "The game cannot read the clipboard's text";
    QTest::newRow("a level too long") << QString(40000, '1') << true << "bytes long";
    QTest::newRow("no text") << "" << true << "no text";
}

void ClipboardTest::textThatCannotBePastedSaysWhyAndChangesNothing() {
    QFETCH(QString, text);
    QFETCH(bool, wholeLevel);
    QFETCH(QString, said);
    EditorDriver d;
    LevelDocument& doc = d.window.document();
    d.key(Qt::Key_B);
    d.drag({3000, 3000}, {6000, 3300});
    const QString before = written(doc);
    const int steps = doc.undoStack()->count();

    QGuiApplication::clipboard()->setText(text);
    d.hover({6000, 4500});
    d.key(wholeLevel ? QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V) : QKeySequence(QKeySequence::Paste));
    QVERIFY2(d.window.lastMessage().contains(said), qPrintable(d.window.lastMessage()));
    QCOMPARE(written(doc), before);
    QCOMPARE(doc.undoStack()->count(), steps);
    closeRefusal(d);
}

QTEST_MAIN(ClipboardTest)
#include "test_clipboard.moc"
