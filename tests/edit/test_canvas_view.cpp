// The canvas, the property panel and the status line as a new level maker meets them: a
// level opens fitted, handles win over thin boxes, a box's size is never negative, a melon
// under a guard can be found, and what the window says stays readable.

#include <QAction>
#include <QClipboard>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <variant>

#include "editor_driver.h"
#include "level/level_writer.h"

using namespace zorblax;
using namespace zorblax::edit;
using zorblax::edit::test::EditorDriver;

namespace {

constexpr double kFitMargin = 24;  // screen pixels the canvas leaves round what it fits

void typeInto(const char* fieldName, EditorDriver& d, const QString& text) {
    auto* field = d.window.findChild<QDoubleSpinBox*>(QString::fromLatin1(fieldName));
    QVERIFY(field);
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Return);
}

QString writeLevelFile(const QTemporaryDir& dir, const QString& name, const LevelData& level) {
    const QString path = dir.filePath(name);
    QFile f(path);
    if (f.open(QIODevice::WriteOnly)) f.write(QByteArray::fromStdString(write_level(level)));
    return path;
}

// A level that begins halfway across the game's window and reaches far beyond it.
LevelData farAwayLevel() {
    LevelData level;
    level.start_x = 30000;
    level.start_y = 2000;
    level.boxes = {{31000, 3000, 600, 600}, {6000, -1500, 3000, 300}};
    level.guards = {false, false};
    return level;
}

QRectF onScreen(LevelCanvas& c, const QRectF& twips) {
    return QRectF(c.toWidget(twips.topLeft()), c.toWidget(twips.bottomRight()));
}

}  // namespace

class CanvasViewTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void startsFittedAndCentred_data();
    void startsFittedAndCentred();
    void windowLabelStaysWhole();
    void handlesWinOverAThinBox_data();
    void handlesWinOverAThinBox();
    void aBoxSizeIsNeverNegative_data();
    void aBoxSizeIsNeverNegative();
    void melonUnderAGuardIsOutlined();
    void refusalStaysClearOfThePointerReadout();
    void levelFactsCountInWords();
    void editsNeedSomethingSelected();
};

void CanvasViewTest::startsFittedAndCentred_data() {
    QTest::addColumn<QString>("file");  // on the command line, opened before the window shows
    QTest::newRow("no file") << QString();
    QTest::newRow("level 12") << QStringLiteral(ZORBLAX_DATA_DIR "/lvl12.txt");
    QTest::newRow("level 58") << QStringLiteral(ZORBLAX_DATA_DIR "/lvl58.txt");
}

// As zorblax-edit starts: the window made, the file opened, then the window shown.
void CanvasViewTest::startsFittedAndCentred() {
    QFETCH(QString, file);
    EditorWindow window;
    if (!file.isEmpty()) QVERIFY(window.openFile(file));
    window.resize(1200, 800);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    LevelCanvas& c = *window.canvas();
    const Form1 design;
    const QRectF wanted = file.isEmpty() ? window.document().bounds().united(QRectF(0, 0, design.Width, design.Height))
                                         : window.document().bounds();
    const QRectF shown = onScreen(c, wanted);
    const QRectF canvas(c.rect());
    // whole, with the margin round it, and filling the canvas one way
    QVERIFY2(canvas.adjusted(kFitMargin - 1, kFitMargin - 1, 1 - kFitMargin, 1 - kFitMargin).contains(shown),
             qPrintable(QStringLiteral("%1 %2 %3 x %4 at zoom %5")
                            .arg(shown.x())
                            .arg(shown.y())
                            .arg(shown.width())
                            .arg(shown.height())
                            .arg(c.zoom())));
    QVERIFY(shown.width() >= canvas.width() - 2 * kFitMargin - 2 || shown.height() >= canvas.height() - 2 * kFitMargin - 2);
    QVERIFY((shown.center() - canvas.center()).manhattanLength() < 2);
    // the window's label is whole when shown, and shown when the window is what is fitted
    const QRectF label = c.windowLabelRect();
    QVERIFY(!file.isEmpty() || !label.isEmpty());
    QVERIFY(label.isEmpty() || canvas.contains(label));
}

// With everything far from the window, Fit Level leaves its frame at the canvas's edge:
// the frame's label slides along to stay whole.
void CanvasViewTest::windowLabelStaysWhole() {
    QTemporaryDir dir;
    EditorDriver d;
    QVERIFY(d.window.openFile(writeLevelFile(dir, "lvl3.txt", farAwayLevel())));
    d.key(QKeySequence(Qt::CTRL | Qt::Key_0));
    LevelCanvas& c = d.canvas();
    QVERIFY(c.toWidget(QPointF(0, 0)).x() < 0);  // the frame's corner is off the canvas
    const QRectF label = c.windowLabelRect();
    QVERIFY(!label.isEmpty());
    QVERIFY2(QRectF(c.rect()).contains(label), qPrintable(QStringLiteral("label at %1").arg(label.x())));
}

void CanvasViewTest::handlesWinOverAThinBox_data() {
    QTest::addColumn<QPointF>("grab");  // twips, on the box made by a click at (3000, 3000)
    QTest::addColumn<QPointF>("by");
    QTest::addColumn<QRectF>("after");
    QTest::newRow("right side") << QPointF(4200, 3075) << QPointF(600, 0) << QRectF(3000, 3000, 1800, 150);
    QTest::newRow("left side") << QPointF(3000, 3075) << QPointF(-600, 0) << QRectF(2400, 3000, 1800, 150);
    QTest::newRow("bottom side") << QPointF(3600, 3150) << QPointF(0, 300) << QRectF(3000, 3000, 1200, 450);
    QTest::newRow("top-right corner") << QPointF(4200, 3000) << QPointF(300, -300) << QRectF(3000, 2700, 1500, 450);
    QTest::newRow("the middle moves") << QPointF(3600, 3075) << QPointF(600, 300) << QRectF(3600, 3300, 1200, 150);
}

// At 139 % a handle's reach is about 65 twips: on a box 150 twips high the handles
// overlap the body, and must still win.
void CanvasViewTest::handlesWinOverAThinBox() {
    QFETCH(QPointF, grab);
    QFETCH(QPointF, by);
    QFETCH(QRectF, after);
    EditorDriver d;
    d.key(Qt::Key_B);
    d.click({3000, 3000});
    QCOMPARE(d.window.document().rect({ItemRef::Kind::Box, 1}), QRectF(3000, 3000, 1200, 150));
    d.key(Qt::Key_S);
    d.canvas().setZoom(1.39, d.canvas().rect().center());
    d.canvas().centreOn(QRectF(3000, 3000, 1200, 150));
    d.drag(grab, grab + by);
    QCOMPARE(d.window.document().rect({ItemRef::Kind::Box, 1}), after);
}

using Edit = std::function<void(EditorDriver&)>;
Q_DECLARE_METATYPE(Edit)

void CanvasViewTest::aBoxSizeIsNeverNegative_data() {
    QTest::addColumn<Edit>("edit");  // on the box 1200 x 150 made by a click at (8850, 3600)
    QTest::addColumn<QRectF>("after");
    QTest::addColumn<QString>("said");
    QTest::newRow("width typed below 0") << Edit([](EditorDriver& d) { typeInto("field_width", d, "-300"); })
                                         << QRectF(8550, 3600, 300, 150) << "cannot be negative";
    QTest::newRow("height typed below 0") << Edit([](EditorDriver& d) { typeInto("field_height", d, "-450"); })
                                          << QRectF(8850, 3150, 1200, 450) << "cannot be negative";
    QTest::newRow("right handle dragged past the left edge")
        << Edit([](EditorDriver& d) { d.drag({10050, 3675}, {8550, 3675}); }) << QRectF(8550, 3600, 300, 150)
        << QString();
}

// Typed or dragged, a box turned inside out is the same box the right way round, and
// that is what is saved.
void CanvasViewTest::aBoxSizeIsNeverNegative() {
    QFETCH(Edit, edit);
    QFETCH(QRectF, after);
    QFETCH(QString, said);
    EditorDriver d;
    d.key(Qt::Key_B);
    d.click({8850, 3600});
    d.key(Qt::Key_S);
    edit(d);
    const LevelBox box = d.window.document().level().boxes[1];
    QCOMPARE(QRectF(box.left, box.top, box.width, box.height), after);
    auto* width = d.window.findChild<QDoubleSpinBox*>("field_width");
    QCOMPARE(width->value(), after.width());
    if (!said.isEmpty()) QVERIFY2(d.window.lastMessage().contains(said), qPrintable(d.window.lastMessage()));

    QTemporaryDir dir;
    const QString path = dir.filePath("lvl4.txt");
    QVERIFY(d.window.saveTo(path));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    auto parsed = parse_level(f.readAll().toStdString());
    QVERIFY(std::holds_alternative<LevelData>(parsed));
    for (const LevelBox& b : std::get<LevelData>(parsed).boxes) QVERIFY(b.width >= 0 && b.height >= 0);
}

// Level 78 has a melon where a guard stands: drawn as the game draws it, the guard hides
// it, so the canvas rings it in green.
void CanvasViewTest::melonUnderAGuardIsOutlined() {
    EditorDriver d;
    QVERIFY(d.window.openFile(ZORBLAX_DATA_DIR "/lvl78.txt"));
    LevelDocument& doc = d.window.document();
    int hidden = -1;
    for (std::size_t m = 0; m < doc.level().melons.size(); ++m)
        if (doc.level().melons[m].left == 11450 && doc.level().melons[m].top == 8700) hidden = static_cast<int>(m);
    QVERIFY(hidden >= 0);
    LevelCanvas& c = d.canvas();
    QCOMPARE(c.melonsUnderGuards(), std::vector<int>{hidden});

    c.setZoom(2, c.rect().center());
    c.centreOn(doc.rect({ItemRef::Kind::Melon, hidden}));
    const QImage shot = c.grab().toImage();
    const QRectF ring = onScreen(c, doc.rect({ItemRef::Kind::Melon, hidden})).adjusted(-3, -3, 3, 3);
    const QColor green(40, 200, 60);
    auto greenNear = [&](QPointF p) {
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx) {
                const QColor px = shot.pixelColor(qRound(p.x()) + dx, qRound(p.y()) + dy);
                if (std::abs(px.red() - green.red()) + std::abs(px.green() - green.green()) +
                        std::abs(px.blue() - green.blue()) <
                    30)
                    return true;
            }
        return false;
    };
    for (const QPointF& p : {QPointF(ring.left(), ring.center().y()), QPointF(ring.right(), ring.center().y()),
                             QPointF(ring.center().x(), ring.top()), QPointF(ring.center().x(), ring.bottom())})
        QVERIFY2(greenNear(p), qPrintable(QStringLiteral("no ring at %1, %2").arg(p.x()).arg(p.y())));
}

void CanvasViewTest::refusalStaysClearOfThePointerReadout() {
    EditorDriver d;
    d.hover({4000, 4000});
    d.click({780, 3780});  // the exit, sent out of the game's range
    typeInto("field_left", d, "40000");
    QTemporaryDir dir;
    QVERIFY(!d.window.saveTo(dir.filePath("lvl6.txt")));
    if (auto* box = d.window.findChild<QMessageBox*>("refusal")) box->close();
    d.hover({4000, 4000});

    auto* message = d.window.statusBar()->findChild<QLabel*>("status_message");
    auto* pointer = d.window.statusBar()->findChild<QLabel*>("pointer_at");
    QVERIFY(message && pointer);
    QVERIFY(pointer->text().contains("twips"));
    QVERIFY2(message->geometry().right() < pointer->geometry().left(),
             qPrintable(QStringLiteral("message ends at %1, pointer begins at %2")
                            .arg(message->geometry().right())
                            .arg(pointer->geometry().left())));
    // the message shows what fits, its whole on hovering
    QVERIFY(message->fontMetrics().horizontalAdvance(message->text()) <= message->contentsRect().width());
    QVERIFY(message->text().startsWith("The level is not saved"));
    QCOMPARE(message->toolTip(), d.window.lastMessage());
}

void CanvasViewTest::levelFactsCountInWords() {
    EditorDriver d;
    auto* facts = d.window.findChild<QLabel*>("level_facts");
    QVERIFY(facts->text().contains("1 box, 0 melons, 0 guards"));
    d.key(Qt::Key_B);
    d.click({3000, 3000});
    d.key(Qt::Key_G);
    d.key(Qt::Key_M);
    d.click({3000, 2000});
    QVERIFY2(facts->text().contains("2 boxes, 1 melon, 1 guard"), qPrintable(facts->text()));
}

// Cut, Copy, Delete and Guard are offered only with something they act on selected, and
// a shortcut pressed without it does nothing.
void CanvasViewTest::editsNeedSomethingSelected() {
    EditorDriver d;
    d.key(Qt::Key_B);
    d.click({3000, 3000});
    d.key(Qt::Key_M);
    d.click({3000, 2000});
    d.key(Qt::Key_S);
    const QStringList names{"cut", "copy", "delete", "guard"};
    const auto enabled = [&] {
        QStringList on;
        for (const QString& name : names)
            if (d.window.action(name)->isEnabled()) on << name;
        return on;
    };
    struct Pick {
        ItemSet items;
        QStringList on;
    };
    using K = ItemRef::Kind;
    const Pick picks[] = {
        {{}, {}},
        {{{K::Start, 0}}, {}},
        {{{K::Melon, 0}}, {"cut", "copy", "delete"}},
        {{{K::Box, 1}}, {"cut", "copy", "delete", "guard"}},
        {{{K::Box, 1}, {K::Melon, 0}}, {"cut", "copy", "delete", "guard"}},
    };
    for (const Pick& pick : picks) {
        d.window.document().setSelection(pick.items);
        QCOMPARE(enabled(), pick.on);
    }
    d.window.document().setSelection({});
    QGuiApplication::clipboard()->setText("kept");
    d.key(QKeySequence(QKeySequence::Copy));
    d.key(Qt::Key_G);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
    QCOMPARE(d.window.document().undoStack()->count(), 2);  // the box and the melon only
}

QTEST_MAIN(CanvasViewTest)
#include "test_canvas_view.moc"
