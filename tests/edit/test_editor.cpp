// The level editor, driven with mouse and key events as a level maker drives it.

#include <QDir>
#include <QDirIterator>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <functional>
#include <variant>

#include "edit/rating_status.h"
#include "editor_driver.h"
#include "level/level_file.h"
#include "level/level_writer.h"
#include "play/dir_platform.h"
#include "play/sim_run.h"
#include "qt/play_field.h"

using namespace zorblax;
using namespace zorblax::edit;
using zorblax::edit::test::EditorDriver;

namespace {

constexpr int kProofWaitMs = 120000;

bool sameLevel(const LevelData& a, const LevelData& b) {
    if (a.start_x != b.start_x || a.start_y != b.start_y || a.guards != b.guards || a.boxes.size() != b.boxes.size() ||
        a.melons.size() != b.melons.size())
        return false;
    for (std::size_t i = 0; i < a.boxes.size(); ++i) {
        const LevelBox &x = a.boxes[i], &y = b.boxes[i];
        if (x.left != y.left || x.top != y.top || x.width != y.width || x.height != y.height) return false;
    }
    for (std::size_t i = 0; i < a.melons.size(); ++i)
        if (a.melons[i].left != b.melons[i].left || a.melons[i].top != b.melons[i].top) return false;
    return true;
}

LevelData readLevel(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = f.readAll();
    auto parsed = parse_level(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    return std::holds_alternative<LevelData>(parsed) ? std::get<LevelData>(parsed) : LevelData{};
}

void typeInto(const char* fieldName, EditorDriver& d, const QString& text) {
    auto* field = d.window.findChild<QDoubleSpinBox*>(QString::fromLatin1(fieldName));
    QVERIFY(field);
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Return);
}

QListWidgetItem* problemContaining(EditorDriver& d, const QString& text) {
    QListWidget* list = d.window.problemList();
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->text().contains(text)) return list->item(i);
    return nullptr;
}

void closeRefusal(EditorDriver& d) {
    if (auto* box = d.window.findChild<QMessageBox*>("refusal")) box->close();
}

}  // namespace

class EditorTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void canvasDrawsWhatThePlayFieldDraws_data();
    void canvasDrawsWhatThePlayFieldDraws();
    void makeLevelFromNothing();
    void invalidEditsAreListedAndRefused_data();
    void invalidEditsAreListedAndRefused();
    void exitIsNeverDeleted();
    void undoneDeleteRestoresTheLevel_data();
    void undoneDeleteRestoresTheLevel();
    void selectAllCopyPasteAndNudge();
    void shippedLevelsRoundTrip();
    void recentFilesReopen();
    void viewPansAndZoomsWithoutEditing();
    void proofRunsAsideAndCanBeCancelled();
    void escapeStopsAProofAndARatingRunningTogether();
    void playStartsTheGameOnTheLevel();
};

void EditorTest::canvasDrawsWhatThePlayFieldDraws_data() {
    QTest::addColumn<int>("level");
    for (const int level : {37, 59, 70}) QTest::addRow("level %d", level) << level;  // all inside the window
}

// At zoom 1 over the window, the canvas shows the pixels the game's play field shows when
// play begins, apart from the heads-up display, which is not part of the level, and the
// editor's own marks.
void EditorTest::canvasDrawsWhatThePlayFieldDraws() {
    QFETCH(int, level);
    constexpr int kWidth = 875, kHeight = 688;  // the window, in pixels

    DirPlatform files(ZORBLAX_DATA_DIR);
    Game game(files);
    std::string error;
    QVERIFY2(start_headless(game, static_cast<Integer>(level), error), error.c_str());
    Form1& f = game.form;
    f.player.Left = f.pos_x;  // where the first tick puts the player
    f.player.Top = f.pos_y;
    for (Control* hud : std::initializer_list<Control*>{&f.lives_indicator, &f.points_box, &f.BT_indicator,
                                                        &f.Difficulty_label, &f.Pause_indicator, &f.offscreenarrowup,
                                                        &f.Offscreenarrowleft, &f.Offscreenarrowright})
        hud->Visible = false;
    render::PictureStore gamePictures;
    gamePictures.setFolder(ZORBLAX_DATA_DIR);
    qt::PlayField field(f, gamePictures);
    field.resize(kWidth, kHeight);
    field.prepare();
    QImage played(kWidth, kHeight, QImage::Format_RGB32);
    field.render(&played);

    LevelDocument doc;
    QString openError;
    QVERIFY2(doc.open(QStringLiteral(ZORBLAX_DATA_DIR "/lvl%1.txt").arg(level), openError), qPrintable(openError));
    render::PictureStore editorPictures;
    editorPictures.setFolder(ZORBLAX_DATA_DIR);
    LevelCanvas canvas(doc, editorPictures);
    canvas.setSnap(false);  // no grid lines
    canvas.resize(kWidth, kHeight);
    canvas.setZoom(1, QPointF(0, 0));
    canvas.centreOn(QRectF(0, 0, f.Width, f.Height));
    QCOMPARE(canvas.toWidget(QPointF(0, 0)), QPointF(0, 0));
    QImage edited(kWidth, kHeight, QImage::Format_RGB32);
    canvas.render(&edited);

    // the canvas marks the window's edge with a frame two pixels wide, and rings a melon
    // that guards hide; every other pixel is the game's
    constexpr int kFrame = 2;
    constexpr int kRing = 6;  // pixels round the melon
    std::vector<QRect> rings;
    for (const int m : canvas.melonsUnderGuards()) {
        const QRectF r = doc.rect({ItemRef::Kind::Melon, m});
        rings.push_back(QRectF(canvas.toWidget(r.topLeft()), canvas.toWidget(r.bottomRight()))
                            .toAlignedRect()
                            .adjusted(-kRing, -kRing, kRing, kRing));
    }
    const auto ringed = [&rings](int x, int y) {
        return std::any_of(rings.begin(), rings.end(), [&](const QRect& r) { return r.contains(x, y); });
    };
    int differing = 0;
    for (int y = kFrame; y < kHeight - kFrame; ++y)
        for (int x = kFrame; x < kWidth - kFrame; ++x)
            differing += played.pixel(x, y) != edited.pixel(x, y) && !ringed(x, y);
    if (differing) {
        played.save(QStringLiteral("played_%1.png").arg(level));
        edited.save(QStringLiteral("edited_%1.png").arg(level));
    }
    QCOMPARE(differing, 0);
}

void EditorTest::makeLevelFromNothing() {
    EditorDriver d;
    LevelDocument& doc = d.window.document();
    const LevelData empty = doc.level();
    QCOMPARE(empty.boxes.size(), 1u);

    d.key(Qt::Key_B);  // a floor, drawn by dragging
    d.drag({1500, 6000}, {9000, 6300});
    QCOMPARE(doc.level().boxes.size(), 2u);
    const LevelBox floor = doc.level().boxes[1];
    QCOMPARE(floor.left, 1500.f);
    QCOMPARE(floor.top, 6000.f);
    QCOMPARE(floor.width, 7500.f);
    QCOMPARE(floor.height, 300.f);

    d.key(Qt::Key_T);  // the start above the floor's left end
    d.click({2100, 5700});
    QCOMPARE(doc.level().start_x, Integer{1800});
    QCOMPARE(doc.level().start_y, Integer{5400});

    d.key(Qt::Key_M);  // a melon on the way
    d.click({5100, 5800});
    QCOMPARE(doc.level().melons.size(), 1u);
    QCOMPARE(doc.level().melons[0].left, 4950.f);
    QCOMPARE(doc.level().melons[0].top, 5700.f);

    d.key(Qt::Key_S);  // the exit dragged to the floor's far end
    d.drag({780, 3780}, {780 + 7620, 3780 + 2130});
    QCOMPARE(doc.level().boxes[0].left, 8100.f);
    QCOMPARE(doc.level().boxes[0].top, 5850.f);

    const LevelData built = doc.level();
    QCOMPARE(doc.undoStack()->count(), 4);  // one step per edit: the drags merged
    QVERIFY(d.window.isWindowModified());
    for (int i = 0; i < 4; ++i) d.key(QKeySequence(QKeySequence::Undo));
    QVERIFY(sameLevel(doc.level(), empty));
    for (int i = 0; i < 4; ++i) d.key(QKeySequence(QKeySequence::Redo));
    QVERIFY(sameLevel(doc.level(), built));

    QTemporaryDir dir;
    const QString path = dir.filePath("lvl1.txt");
    QVERIFY(d.window.saveTo(path));
    QVERIFY(!d.window.isWindowModified());
    QVERIFY(d.window.windowTitle().contains("lvl1.txt"));
    QVERIFY(sameLevel(readLevel(path), built));

    QProcess sim;
    sim.start(ZORBLAX_SIM_PATH, {"--level-dir", dir.path(), "--level", "1", "--ticks", "64"});
    QVERIFY(sim.waitForFinished(30000));
    QCOMPARE(sim.exitCode(), 0);
    QVERIFY(sim.readAllStandardOutput().contains("\"result\""));

    QSignalSpy proved(&d.window.proofRunner(), &ProofRunner::finished);
    d.key(Qt::Key_F5);
    QVERIFY(proved.wait(kProofWaitMs));
    QVERIFY2(d.window.proofStatus().startsWith("Proven"), qPrintable(d.window.proofStatus()));

    // any change leaves the level unproven, even one that is undone
    QTest::keyClick(&d.canvas(), Qt::Key_Right);
    QVERIFY(d.window.proofStatus().startsWith("Not proven"));
    d.key(QKeySequence(QKeySequence::Undo));
    QVERIFY(d.window.proofStatus().startsWith("Not proven"));
}

using Edit = std::function<void(EditorDriver&)>;
Q_DECLARE_METATYPE(Edit)

void EditorTest::invalidEditsAreListedAndRefused_data() {
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<QString>("problem");
    QTest::addColumn<int>("box");  // the item a click on the problem selects, or -1
    QTest::addColumn<int>("melon");

    QTest::newRow("exit's left typed out of range") << Edit([](EditorDriver& d) {
        d.click({780, 3780});
        typeInto("field_left", d, "40000");
    }) << "The exit (box 0): its left is 40000" << 0 << -1;
    QTest::newRow("a width that rounds out of range") << Edit([](EditorDriver& d) {
        d.key(Qt::Key_B);
        d.drag({3000, 3000}, {6000, 3300});
        typeInto("field_width", d, "32767.5");
    }) << "Box 1: its width is 32767.5" << 1 << -1;
    QTest::newRow("a height typed below the range") << Edit([](EditorDriver& d) {
        d.key(Qt::Key_B);
        d.drag({3000, 3000}, {6000, 3300});
        typeInto("field_height", d, "-32769");  // turned round: the box reaches up instead
    }) << "Box 1: its height is 32769" << 1 << -1;
    QTest::newRow("a melon's top typed out of range") << Edit([](EditorDriver& d) {
        d.key(Qt::Key_M);
        d.click({4000, 4000});
        d.key(Qt::Key_S);
        d.click({4000, 4000});
        typeInto("field_top", d, "-40000");
    }) << "Melon 1: its top is -40000" << -1 << 0;
    QTest::newRow("a box dragged out of range") << Edit([](EditorDriver& d) {
        d.key(Qt::Key_B);
        d.drag({1500, 3000}, {9000, 6000});
        d.key(Qt::Key_S);
        d.canvas().setZoom(0.05, QPointF(0, 0));
        d.drag({5000, 4500}, {5000 + 40000, 4500});
    }) << "Box 1: its left is" << 1 << -1;
    QTest::newRow("a file too long for the game") << Edit([](EditorDriver& d) {
        d.key(Qt::Key_B);
        d.drag({1500, 3000}, {9000, 3150});
        for (int i = 0; i < 11; ++i) {  // 4096 boxes: more than 32 KB of text
            d.key(QKeySequence(QKeySequence::SelectAll));
            d.key(QKeySequence(QKeySequence::Copy));
            d.key(QKeySequence(QKeySequence::Paste));
        }
    }) << "The file would be" << -1 << -1;
}

void EditorTest::invalidEditsAreListedAndRefused() {
    QFETCH(Edit, edit);
    QFETCH(QString, problem);
    QFETCH(int, box);
    QFETCH(int, melon);
    EditorDriver d;
    QTemporaryDir dir;
    const QString path = dir.filePath("lvl5.txt");
    QVERIFY(d.window.saveTo(path));  // a valid level first, to see that it stays
    const QByteArray saved = [&] {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();

    edit(d);
    QListWidgetItem* listed = problemContaining(d, problem);
    QVERIFY2(listed, qPrintable("not listed: " + problem));
    QVERIFY(!d.window.saveTo(path));
    QVERIFY(d.window.lastMessage().contains(problem));
    closeRefusal(d);
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), saved);

    // a click on the problem selects what it is about
    d.window.document().setSelection({});
    QListWidget* list = d.window.problemList();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(listed).center());
    const ItemSet& sel = d.window.document().selection();
    const ItemSet expected = box >= 0     ? ItemSet{{ItemRef::Kind::Box, box}}
                             : melon >= 0 ? ItemSet{{ItemRef::Kind::Melon, melon}}
                                          : ItemSet{};
    QVERIFY(sel == expected);

    // undoing puts it right, and then it saves
    while (!d.window.document().faults().empty() && d.window.document().undoStack()->canUndo())
        d.key(QKeySequence(QKeySequence::Undo));
    QVERIFY(d.window.saveTo(path));
}

void EditorTest::exitIsNeverDeleted() {
    EditorDriver d;
    LevelDocument& doc = d.window.document();
    d.key(Qt::Key_B);
    d.drag({3000, 3000}, {6000, 3300});
    d.key(Qt::Key_S);
    d.key(QKeySequence(QKeySequence::SelectAll));
    d.key(QKeySequence(QKeySequence::Delete));
    QCOMPARE(doc.level().boxes.size(), 1u);  // the other box went; the exit stays
    QCOMPARE(doc.level().boxes[0].left, 480.f);
    QVERIFY(d.window.lastMessage().contains("exit"));
    d.key(QKeySequence(QKeySequence::Undo));
    QCOMPARE(doc.level().boxes.size(), 2u);
}

using Picks = std::vector<ItemRef>;
Q_DECLARE_METATYPE(Picks)

void EditorTest::undoneDeleteRestoresTheLevel_data() {
    QTest::addColumn<Picks>("picks");  // clicked in this order, Shift from the second on
    using K = ItemRef::Kind;
    QTest::newRow("the middle box") << Picks{{K::Box, 2}};
    QTest::newRow("the middle box and the middle melon") << Picks{{K::Box, 2}, {K::Melon, 1}};
    QTest::newRow("the first and the last box") << Picks{{K::Box, 3}, {K::Box, 1}};
}

// The boxes' order is the file's order, box 0 is the exit, and each box carries its own
// guard: an undone delete must put every box back at its own place, not one further on.
void EditorTest::undoneDeleteRestoresTheLevel() {
    QFETCH(Picks, picks);
    LevelData level;
    level.start_x = 600;
    level.start_y = 4800;
    level.boxes = {{9000, 1200, 900, 1350}, {1500, 3000, 1800, 300}, {4500, 4500, 1800, 300}, {7500, 6000, 1800, 300}};
    level.guards = {false, true, false, true};
    level.melons = {{2100, 2400}, {5100, 3900}, {8100, 5400}};
    QTemporaryDir dir;
    const QString path = dir.filePath("lvl9.txt");
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray::fromStdString(write_level(level)));
    }
    EditorDriver d;
    QVERIFY(d.window.openFile(path));
    LevelDocument& doc = d.window.document();
    const auto written = [&doc] { return QString::fromStdString(write_level(doc.level())); };
    const QString original = written();

    const ItemSet picked(picks.begin(), picks.end());
    for (std::size_t i = 0; i < picks.size(); ++i)
        d.click(doc.rect(picks[i]).center(), i ? Qt::ShiftModifier : Qt::NoModifier);
    QVERIFY(doc.selection() == picked);
    d.key(QKeySequence(QKeySequence::Delete));
    const QString deleted = written();
    QCOMPARE(doc.level().boxes.size() + doc.level().melons.size(),
             level.boxes.size() + level.melons.size() - picks.size());

    d.key(QKeySequence(QKeySequence::Undo));
    QCOMPARE(written(), original);
    QVERIFY(doc.selection() == picked);  // what came back is selected, where it stood
    d.key(QKeySequence(QKeySequence::Redo));
    QCOMPARE(written(), deleted);
}

void EditorTest::selectAllCopyPasteAndNudge() {
    EditorDriver d;
    LevelDocument& doc = d.window.document();
    d.key(Qt::Key_B);
    d.drag({3000, 3000}, {6000, 3300});
    d.key(Qt::Key_G);  // a guard on the new, selected box
    QVERIFY(doc.level().guards[1]);
    d.key(Qt::Key_M);
    d.click({4000, 2000});
    d.key(Qt::Key_S);
    // Shift adds to a selection: the box, then the melon
    d.click({4500, 3150});
    d.click({4000, 2000}, Qt::ShiftModifier);
    QCOMPARE(doc.selection().size(), 2u);
    d.key(QKeySequence(QKeySequence::Copy));
    // the copies' middle goes to the pointer: one grid step right and down of the originals'
    d.hover({4500 + 150, 2625 + 150});
    d.key(QKeySequence(QKeySequence::Paste));
    QCOMPARE(doc.level().boxes.size(), 3u);
    QCOMPARE(doc.level().melons.size(), 2u);
    QVERIFY(doc.level().guards[2]);  // the copy keeps its guard
    QCOMPARE(doc.level().boxes[2].left, doc.level().boxes[1].left + 150);
    QCOMPARE(doc.level().boxes[2].top, doc.level().boxes[1].top + 150);
    QCOMPARE(doc.level().melons[1].left, doc.level().melons[0].left + 150);
    // the pasted pair is selected: nudge it one grid step left
    const float before = doc.level().melons[1].left;
    QTest::keyClick(&d.canvas(), Qt::Key_Left);
    QCOMPARE(doc.level().melons[1].left, before - 150);
    QCOMPARE(doc.level().boxes[1].left, 3000.f);  // the original did not move

    // a rubber band on empty ground selects what it touches
    d.drag({2800, 1800}, {6200, 3400});
    QCOMPARE(doc.selection().size(), 4u);
    d.key(QKeySequence(QKeySequence::SelectAll));
    QCOMPARE(doc.selection().size(), 5u);  // three boxes, two melons; the start is not among them
}

void EditorTest::shippedLevelsRoundTrip() {
    QTemporaryDir dir;
    int levels = 0, identical = 0;
    QDirIterator it(ZORBLAX_DATA_DIR, {"lvl*.txt"}, QDir::Files);
    while (it.hasNext()) {
        const QString shipped = it.next();
        LevelDocument doc;
        QString error;
        QVERIFY2(doc.open(shipped, error), qPrintable(error));
        const QString copy = dir.filePath(it.fileName());
        QVERIFY2(doc.save(copy, error), qPrintable(error));
        QVERIFY2(sameLevel(readLevel(copy), readLevel(shipped)), qPrintable(it.fileName()));
        QFile a(shipped), b(copy);
        if (a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly) && a.readAll() == b.readAll()) ++identical;
        ++levels;
    }
    QVERIFY(levels >= 80);
    qInfo("%d shipped levels read back the same; %d of them byte for byte", levels, identical);
}

void EditorTest::viewPansAndZoomsWithoutEditing() {
    EditorDriver d;
    LevelCanvas& c = d.canvas();
    const QPointF spot(4000, 5000);  // twips
    const QPointF before = c.toWidget(spot);

    // the wheel zooms round the pointer: what is under it stays under it
    QWheelEvent wheel(before, c.mapToGlobal(before), {}, {0, 240}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                      false);
    const double zoom = c.zoom();
    QApplication::sendEvent(&c, &wheel);
    QVERIFY(c.zoom() > zoom * 1.2);
    QVERIFY((c.toWidget(spot) - before).manhattanLength() < 1);

    // the middle button pans, and so does the left with Space held; neither edits
    d.drag(spot, spot + QPointF(1500, 0), Qt::NoModifier, Qt::MiddleButton);
    QVERIFY(std::abs(c.toWidget(spot).x() - before.x()) > 20);
    const QPointF moved = c.toWidget(spot);
    QTest::keyPress(&c, Qt::Key_Space);
    d.drag({4000, 3000}, {4000, 4500});
    QTest::keyRelease(&c, Qt::Key_Space);
    QVERIFY(std::abs(c.toWidget(spot).y() - moved.y()) > 20);
    QCOMPARE(d.window.document().undoStack()->count(), 0);
}

void EditorTest::recentFilesReopen() {
    QTemporaryDir dir;
    const QString first = dir.filePath("lvl7.txt"), second = dir.filePath("lvl8.txt");
    {
        EditorDriver d;
        QVERIFY(d.window.saveTo(first));
        d.key(Qt::Key_B);
        d.drag({3000, 3000}, {6000, 3300});
        QVERIFY(d.window.saveTo(second));
    }
    EditorDriver d;  // a new session remembers both, the latest first
    QMenu* recent = nullptr;
    for (QMenu* menu : d.window.findChildren<QMenu*>())
        if (menu->title().contains("Recent")) recent = menu;
    QVERIFY(recent);
    const QList<QAction*> files = recent->actions();
    QVERIFY(files.size() >= 2);
    QCOMPARE(files[0]->text(), QStringLiteral("lvl8.txt"));
    QCOMPARE(files[1]->text(), QStringLiteral("lvl7.txt"));
    files[0]->trigger();
    QCOMPARE(QFileInfo(d.window.document().filePath()).fileName(), QStringLiteral("lvl8.txt"));
    QCOMPARE(d.window.document().level().boxes.size(), 2u);
}

// A level the solver cannot win soon: a melon far above anything the player can reach,
// on a wide field of boxes to wander.
void buildHopelessLevel(EditorDriver& d) {
    d.key(Qt::Key_B);
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) {
            const double x = 600 + col * 3000, y = 3000 + row * 1800;
            d.drag({x, y}, {x + 1800, y + 150});
        }
    d.key(Qt::Key_M);
    d.canvas().setZoom(0.05, QPointF(0, 0));
    d.click({6000, -20000});
    QCOMPARE(d.window.document().level().melons.size(), 1u);
    QVERIFY(d.window.document().faults().empty());
}

void EditorTest::proofRunsAsideAndCanBeCancelled() {
    EditorDriver d;
    buildHopelessLevel(d);
    QSignalSpy progress(&d.window.proofRunner(), &ProofRunner::progress);
    QSignalSpy finished(&d.window.proofRunner(), &ProofRunner::finished);
    d.key(Qt::Key_F5);
    QVERIFY(d.window.proofRunner().running());
    QVERIFY(progress.wait(10000));  // the search reports while the editor goes on
    QVERIFY(d.window.proofStatus().startsWith("Proving"));
    QVERIFY(finished.isEmpty());
    d.key(Qt::Key_Escape);
    QVERIFY(finished.wait(10000));
    QVERIFY2(d.window.proofStatus().contains("cancelled"), qPrintable(d.window.proofStatus()));

    // an edit while a proof runs stops it and leaves the level unproven
    d.key(Qt::Key_F5);
    QVERIFY(progress.wait(10000));
    d.key(QKeySequence(QKeySequence::SelectAll));
    QTest::keyClick(&d.canvas(), Qt::Key_Up);
    QVERIFY(finished.wait(10000));
    QVERIFY2(d.window.proofStatus().startsWith("Not proven: press F5"), qPrintable(d.window.proofStatus()));
}

// Esc on two actions at once would be ambiguous, and Qt would trigger neither.
void EditorTest::escapeStopsAProofAndARatingRunningTogether() {
    EditorDriver d;
    buildHopelessLevel(d);
    RateRunner& rating = d.window.ratingStatus().runner();
    QSignalSpy proofDone(&d.window.proofRunner(), &ProofRunner::finished);
    QSignalSpy ratingDone(&rating, &RateRunner::finished);
    d.key(Qt::Key_F7);
    d.key(Qt::Key_F5);
    QVERIFY(d.window.proofRunner().running());
    QVERIFY(rating.running());
    d.key(Qt::Key_Escape);
    QVERIFY(proofDone.count() == 1 || proofDone.wait(10000));
    QVERIFY(ratingDone.count() == 1 || ratingDone.wait(10000));
    QCOMPARE(proofDone.first().first().value<ProofResult>().outcome, SolveOutcome::Cancelled);
    QCOMPARE(ratingDone.first().first().value<RateResult>().outcome, RatingOutcome::Cancelled);
}

void EditorTest::playStartsTheGameOnTheLevel() {
    EditorDriver d;
    d.key(Qt::Key_B);
    d.drag({1500, 6000}, {9000, 6300});
    QVERIFY(!GameLauncher::gameProgram().isEmpty());
    d.key(Qt::Key_F6);
    const QList<QProcess*> games = d.window.launcher().findChildren<QProcess*>();
    QCOMPARE(games.size(), 1);
    QProcess* game = games.front();
    QCOMPARE(game->state(), QProcess::Running);
    // the game's folder holds the level as its level 1, and the pictures beside it
    const QDir folder(game->workingDirectory());
    QVERIFY(sameLevel(readLevel(folder.filePath("lvl1.txt")), d.window.document().level()));
    for (const char* picture :
         {"melon.bmp", "ninja2right.bmp", "ninja2left.bmp", "heroictoastright.BMP", "heroictoastleft.BMP"})
        QVERIFY2(folder.exists(picture), picture);
    // Play again while it runs starts no second game in the same place, and says so
    d.key(Qt::Key_F6);
    QCOMPARE(d.window.launcher().findChildren<QProcess*>().size(), 1);
    QVERIFY2(d.window.lastMessage().contains("already running"), qPrintable(d.window.lastMessage()));
    QSignalSpy ended(&d.window.launcher(), &GameLauncher::gameEnded);
    game->kill();
    QVERIFY(ended.wait(10000));
    QTRY_VERIFY(!folder.exists());  // the folder goes with the game
    d.key(Qt::Key_F6);             // once it has ended, Play starts it again
    QTRY_COMPARE(d.window.launcher().findChildren<QProcess*>().size(), 1);
    QVERIFY(d.window.launcher().running());
    d.window.launcher().findChildren<QProcess*>().front()->kill();
    QVERIFY(ended.wait(10000));
}

QTEST_MAIN(EditorTest)
#include "test_editor.moc"
