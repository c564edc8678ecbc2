// Rate and Test from here in the level editor, driven with mouse and key events as a
// level maker drives them: the rating's figures and route, its cancel, its staleness (and
// the proof's, stopped by an edit too), and the game started from a point of the canvas
// with the document left as it was.

#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <variant>

#include "edit/rating_status.h"
#include "edit/route_overlay.h"
#include "edit/test_from_here.h"
#include "editor_driver.h"
#include "level/level_file.h"
#include "rate/score_tier.h"
#include "render/success_colour.h"

using namespace zorblax;
using namespace zorblax::edit;
using zorblax::edit::test::EditorDriver;

namespace {

constexpr int kWaitMs = 60000;
constexpr double kShortRating = 30;  // seconds: the small levels here take well under one
// A melon on a ledge across a gap, the exit back at the start: a hard landing and a jump back.
constexpr const char* kNarrowLedge =
    "1500;2400;3;300;2400;300;600;0;3000;3000;200;4200;3000;870;200;1;4530;2690;x;false;x;false;x;false;";
constexpr int kLongLevel = 80;
// A melon far above anything the player can reach: the solver searches until its time runs out.
constexpr const char* kHopeless =
    "600;2000;2;9000;4500;600;600;0;5400;10000;300;1;5000;-20000;x;false;x;false;";  // a shipped level whose rating takes far longer than these tests wait

QString writeLevel(const QTemporaryDir& dir, const char* text) {
    const QString path = dir.filePath("lvl2.txt");
    QFile f(path);
    if (f.open(QIODevice::WriteOnly)) f.write(text);
    return path;
}

QString figure(EditorDriver& d, const char* name) {
    auto* l = d.window.findChild<QLabel*>(QString::fromLatin1(name));
    return l ? l->text() : QStringLiteral("<no %1>").arg(name);
}

LevelData levelIn(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = f.readAll();
    auto parsed = parse_level(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    return std::holds_alternative<LevelData>(parsed) ? std::get<LevelData>(parsed) : LevelData{};
}

// Whether a pixel within `radius` of `at` has `colour`, give or take a little blending.
bool colourNear(const QImage& image, QPoint at, QColor colour, int radius) {
    for (int y = at.y() - radius; y <= at.y() + radius; ++y)
        for (int x = at.x() - radius; x <= at.x() + radius; ++x) {
            if (!image.rect().contains(x, y)) continue;
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - colour.red()) <= 6 && std::abs(c.green() - colour.green()) <= 6 &&
                std::abs(c.blue() - colour.blue()) <= 6)
                return true;
        }
    return false;
}

void killGames(EditorDriver& d) {
    for (QProcess* game : d.window.launcher().findChildren<QProcess*>()) {
        QSignalSpy ended(game, &QProcess::finished);
        game->kill();
        ended.wait(10000);
    }
}

}  // namespace

class EditorRatingTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void rateShowsItsFiguresAndTheRoute();
    void escapeCancelsARating();
    void anEditStopsARatingAndLeavesTheLevelUnrated();
    void anEditStopsAProof();
    void testFromHereStartsTheGameAtThePointer_data();
    void testFromHereStartsTheGameAtThePointer();
    void testFromHereRefusesAStartNoLevelCanHold();
};

void EditorRatingTest::rateShowsItsFiguresAndTheRoute() {
    QTemporaryDir dir;
    EditorDriver d;
    QVERIFY(d.window.openFile(writeLevel(dir, kNarrowLedge)));
    RatingStatus& rating = d.window.ratingStatus();
    rating.setTimeLimit(kShortRating);
    const QImage before = d.canvas().grab().toImage();
    QSignalSpy finished(&rating.runner(), &RateRunner::finished);
    d.key(Qt::Key_F7);
    QVERIFY(rating.runner().running());
    QVERIFY2(rating.text().startsWith("Rating..."), qPrintable(rating.text()));
    QVERIFY(finished.wait(kWaitMs));

    const RateResult* r = rating.current();
    QVERIFY2(r, qPrintable(rating.text()));
    const LevelRating& figures = r->rating;
    QVERIFY(figures.hardest_success < 1);  // the landing on the ledge is not sure
    const QString tier =
        QString::fromUtf8(tier_name(score_tier(figures.score, figures.hardest_success, figures.expected_lives)).data());
    const QString score = QString::number(figures.score, 'f', 2);
    QVERIFY2(rating.text().contains(score) && rating.text().contains(tier), qPrintable(rating.text()));
    QCOMPARE(figure(d, "rating_score"), score);
    QCOMPARE(figure(d, "rating_tier"), tier);
    QCOMPARE(figure(d, "rating_hardest"), QStringLiteral("%1% succeed").arg(qRound(figures.hardest_success * 100)));
    QCOMPARE(figure(d, "rating_lives"), QString::number(figures.expected_lives, 'f', 2));
    QVERIFY(r->ratingLine.find("\"score\": ") != std::string::npos);

    // the route on the canvas: the hardest move in its chance's colour, at its middle
    const RatedRoute* route = rating.overlay().route();
    QVERIFY(route && route->positions.size() > 10);
    QCOMPARE(route->success.size(), figures.odds.size());
    QCOMPARE(route->success[static_cast<std::size_t>(route->hardest)], figures.hardest_success);
    std::vector<QPoint> hardest;
    for (std::size_t i = 0; i < route->positions.size(); ++i)
        if (route->moveAt[i] == route->hardest) hardest.push_back(route->positions[i]);
    QVERIFY(!hardest.empty());
    const QPointF middle = QPointF(hardest[hardest.size() / 2]) + QPointF(kPlayerSize / 2, kPlayerSize / 2);
    const QImage after = d.canvas().grab().toImage();
    const QPoint at = d.at(middle);
    const QColor colour = render::successColour(figures.hardest_success);
    QVERIFY(colourNear(after, at, colour, 3));
    QVERIFY(!colourNear(before, at, colour, 3));

    // the document is as it was: a rating is no edit
    QVERIFY(!d.window.document().isModified());
}

void EditorRatingTest::escapeCancelsARating() {
    EditorDriver d;
    QVERIFY(d.window.openFile(QStringLiteral(ZORBLAX_DATA_DIR "/lvl%1.txt").arg(kLongLevel)));
    RatingStatus& rating = d.window.ratingStatus();
    QSignalSpy finished(&rating.runner(), &RateRunner::finished);
    d.key(Qt::Key_F7);
    QVERIFY(rating.runner().running());
    QTest::qWait(200);
    QVERIFY(finished.isEmpty());
    d.key(Qt::Key_Escape);
    QVERIFY(finished.wait(10000));
    QCOMPARE(finished.first().first().value<RateResult>().outcome, RatingOutcome::Cancelled);
    QCOMPARE(rating.text(), QStringLiteral("Not rated: the rating was cancelled"));
    QVERIFY(!rating.current());
    QVERIFY(d.window.action("rate")->isEnabled());
}

// An edit while a rating runs stops it; an edit after one finished makes it stale, even
// when undone. Neither shows figures or a route for a level that is not the one in view.
void EditorRatingTest::anEditStopsARatingAndLeavesTheLevelUnrated() {
    {
        EditorDriver d;
        QVERIFY(d.window.openFile(QStringLiteral(ZORBLAX_DATA_DIR "/lvl%1.txt").arg(kLongLevel)));
        RatingStatus& rating = d.window.ratingStatus();
        QSignalSpy finished(&rating.runner(), &RateRunner::finished);
        d.key(Qt::Key_F7);
        QTest::qWait(200);
        d.key(QKeySequence(QKeySequence::SelectAll));
        QTest::keyClick(&d.canvas(), Qt::Key_Up);
        QVERIFY(finished.wait(10000));  // stopped by the edit, long before its time limit
        QCOMPARE(finished.first().first().value<RateResult>().outcome, RatingOutcome::Cancelled);
        QVERIFY2(rating.text().startsWith("Not rated (F7"), qPrintable(rating.text()));
        QCOMPARE(figure(d, "rating_score"), QStringLiteral("-"));
    }
    {
        // a small level may finish before the edit's cancel reaches it: still not shown
        QTemporaryDir dir;
        EditorDriver d;
        QVERIFY(d.window.openFile(writeLevel(dir, kNarrowLedge)));
        RatingStatus& rating = d.window.ratingStatus();
        rating.setTimeLimit(kShortRating);
        QSignalSpy finished(&rating.runner(), &RateRunner::finished);
        d.key(Qt::Key_F7);
        d.key(QKeySequence(QKeySequence::SelectAll));
        QTest::keyClick(&d.canvas(), Qt::Key_Right);
        QVERIFY(finished.wait(kWaitMs));
        QVERIFY(!rating.current());
        QVERIFY(!rating.overlay().route());
        QVERIFY2(rating.text().startsWith("Not rated"), qPrintable(rating.text()));

        // rated to the end, then changed and the change undone: stale all the same
        d.key(Qt::Key_F7);
        QVERIFY(finished.wait(kWaitMs));
        QVERIFY(rating.current());
        QVERIFY(rating.overlay().route());
        QTest::keyClick(&d.canvas(), Qt::Key_Left);
        QVERIFY(!rating.current());
        QVERIFY(!rating.overlay().route());
        d.key(QKeySequence(QKeySequence::Undo));
        QVERIFY(!rating.current());
        QVERIFY2(rating.text().startsWith("Not rated (F7"), qPrintable(rating.text()));
    }
}

// As with a rating, a change while the solver runs stops it rather than waiting for a
// proof of a level that is no longer the one in view.
void EditorRatingTest::anEditStopsAProof() {
    QTemporaryDir dir;
    EditorDriver d;
    QVERIFY(d.window.openFile(writeLevel(dir, kHopeless)));
    QSignalSpy progress(&d.window.proofRunner(), &ProofRunner::progress);
    QSignalSpy finished(&d.window.proofRunner(), &ProofRunner::finished);
    d.key(Qt::Key_F5);
    QVERIFY(progress.wait(10000));
    d.key(QKeySequence(QKeySequence::SelectAll));
    QTest::keyClick(&d.canvas(), Qt::Key_Up);
    QVERIFY(finished.wait(10000));  // no Esc: the edit stopped it
    QCOMPARE(finished.first().first().value<ProofResult>().outcome, SolveOutcome::Cancelled);
    QVERIFY2(d.window.proofStatus().startsWith("Not proven: press F5"), qPrintable(d.window.proofStatus()));
}

void EditorRatingTest::testFromHereStartsTheGameAtThePointer_data() {
    QTest::addColumn<bool>("throughMenu");
    QTest::newRow("context menu") << true;
    QTest::newRow("shortcut") << false;
}

void EditorRatingTest::testFromHereStartsTheGameAtThePointer() {
    QFETCH(bool, throughMenu);
    EditorDriver d;
    d.key(Qt::Key_B);
    d.drag({1500, 6000}, {9000, 6300});
    LevelDocument& doc = d.window.document();
    const LevelData level = doc.level();
    const quint64 revision = doc.revision();
    const int undoSteps = doc.undoStack()->count();
    const bool modified = doc.isModified();
    const QPointF here(6000, 4500);
    if (throughMenu) {
        // a right click, and the context menu event the platform sends with it
        QTest::mouseClick(&d.canvas(), Qt::RightButton, Qt::NoModifier, d.at(here));
        QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, d.at(here), d.canvas().mapToGlobal(d.at(here)));
        QApplication::sendEvent(&d.canvas(), &menuEvent);
        auto* menu = d.canvas().findChild<QMenu*>("canvas_menu");
        QVERIFY(menu);
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        auto* item = menu->findChild<QAction*>("test_from_here_menu");
        QVERIFY(item);
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(item).center());
    } else {
        QTest::mouseMove(&d.canvas(), d.at(here));
        d.key(QKeySequence(Qt::SHIFT | Qt::Key_F6));
    }
    const QList<QProcess*> games = d.window.launcher().findChildren<QProcess*>();
    QCOMPARE(games.size(), 1);
    const LevelData played = levelIn(QDir(games.front()->workingDirectory()).filePath("lvl1.txt"));
    // the player's middle where the pointer was, to within a screen pixel
    const double slack = d.canvas().twipsPerScreenPixel();
    QVERIFY2(std::abs(played.start_x + kPlayerSize / 2 - here.x()) <= slack,
             qPrintable(QString::number(played.start_x)));
    QVERIFY2(std::abs(played.start_y + kPlayerSize / 2 - here.y()) <= slack,
             qPrintable(QString::number(played.start_y)));
    QCOMPARE(played.boxes.size(), level.boxes.size());
    // the document is untouched: the same start, no new revision, no undo step
    QCOMPARE(doc.level().start_x, level.start_x);
    QCOMPARE(doc.level().start_y, level.start_y);
    QCOMPARE(doc.revision(), revision);
    QCOMPARE(doc.undoStack()->count(), undoSteps);
    QCOMPARE(doc.isModified(), modified);
    killGames(d);
}

void EditorRatingTest::testFromHereRefusesAStartNoLevelCanHold() {
    EditorDriver d;
    d.canvas().centreOn(QRectF(40000, 2000, 10, 10));  // beyond the largest number a level file holds
    const QPoint far = d.canvas().rect().center();
    QVERIFY(d.canvas().toTwips(far).x() > 32767);
    QTest::mouseMove(&d.canvas(), far);
    d.key(QKeySequence(Qt::SHIFT | Qt::Key_F6));
    QVERIFY(d.window.launcher().findChildren<QProcess*>().isEmpty());
    QVERIFY2(d.window.lastMessage().contains("cannot start at"), qPrintable(d.window.lastMessage()));
    if (auto* box = d.window.findChild<QWidget*>("refusal")) box->close();
}

QTEST_MAIN(EditorRatingTest)
#include "test_editor_rating.moc"
