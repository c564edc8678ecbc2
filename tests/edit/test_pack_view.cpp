// The pack view of the level editor, driven with mouse and key events: a pack's levels
// listed with their pictures, proofs and ratings; arranged, saved and numbered afresh;
// a level edited, proved and rated from the list and kept so in the pack; and Export Pack
// writing the very bytes zorblax-pack make writes for the same levels.

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "edit/pack_view.h"
#include "edit/rating_status.h"
#include "editor_driver.h"
#include "pack/content_hash.h"
#include "pack/pack_info_json.h"

using namespace zorblax;
using namespace zorblax::edit;
using zorblax::edit::test::EditorDriver;

namespace {

constexpr int kWaitMs = 120000;
// Small levels the solver and the rating finish quickly: a run to the exit, and a melon
// on a ledge (wide, then narrow) across a gap with the exit back at the start.
constexpr const char* kFlatRun = "600;2000;2;5000;2700;400;300;0;3000;6000;200;0;x;false;x;false;";
constexpr const char* kWideLedge =
    "1500;2400;3;300;2400;300;600;0;3000;3000;200;4200;3000;3000;200;1;5595;2690;x;false;x;false;x;false;";
constexpr const char* kNarrowLedge =
    "1500;2400;3;300;2400;300;600;0;3000;3000;200;4200;3000;870;200;1;4530;2690;x;false;x;false;x;false;";

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeLevels(const QString& folder, std::initializer_list<const char*> levels) {
    int n = 0;
    for (const char* text : levels) {
        QFile f(QDir(folder).filePath(QStringLiteral("lvl%1.txt").arg(++n)));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
}

QListWidget& levelList(EditorDriver& d) { return *d.window.packView().list(); }

// Opens the pack as File, Open Pack does, and waits for its view to be on screen.
bool openPack(EditorDriver& d, const QString& path) {
    if (!d.window.packView().openPack(path)) return false;
    QListWidget& list = levelList(d);
    return QTest::qWaitFor([&list] { return list.viewport()->isVisible() && list.viewport()->width() > 0; }) &&
           QTest::qWaitForWindowExposed(&d.window);
}

void clickRow(EditorDriver& d, int row) {
    QListWidget& list = levelList(d);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, list.visualItemRect(list.item(row)).center());
}

// As a hand double-clicks: a click, then the second press that makes it double.
void doubleClickRow(EditorDriver& d, int row) {
    QListWidget& list = levelList(d);
    const QPoint at = list.visualItemRect(list.item(row)).center();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(list.viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

void press(EditorDriver& d, const char* button) {
    auto* b = d.window.findChild<QToolButton*>(QString::fromLatin1(button));
    QVERIFY2(b, button);
    QTest::mouseClick(b, Qt::LeftButton);
}

// The levels of the list as their texts, in order.
QStringList listed(EditorDriver& d) {
    QStringList texts;
    const PackDocument& pack = d.window.packView().pack();
    for (int i = 0; i < pack.count(); ++i) texts << QString::fromStdString(pack.level(i).text);
    return texts;
}

QStringList onDisk(const QString& folder) {
    QStringList texts;
    for (int n = 1; QFile::exists(QDir(folder).filePath(QStringLiteral("lvl%1.txt").arg(n))); ++n)
        texts << QString::fromUtf8(readAll(QDir(folder).filePath(QStringLiteral("lvl%1.txt").arg(n))));
    return texts;
}

void typeInto(EditorDriver& d, const char* field, const QString& text) {
    auto* edit = d.window.findChild<QLineEdit*>(QString::fromLatin1(field));
    QVERIFY(edit);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

}  // namespace

class PackViewTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void arrangingIsUndoneStepByStepAndSavedNumberedAfresh();
    void aLevelProvedAndRatedFromTheListIsKeptSoInThePack();
    void exportPackWritesTheBytesOfZorblaxPackMake();
    void aPackThatCannotBeReadIsRefusedAndChangesNothing_data();
    void aPackThatCannotBeReadIsRefusedAndChangesNothing();
};

void PackViewTest::arrangingIsUndoneStepByStepAndSavedNumberedAfresh() {
    QTemporaryDir dir;
    writeLevels(dir.path(), {kFlatRun, kWideLedge, kNarrowLedge});
    EditorDriver d;
    QVERIFY(openPack(d, dir.path()));
    QListWidget& list = levelList(d);
    QCOMPARE(list.count(), 3);
    for (int i = 0; i < 3; ++i) {
        QVERIFY(!list.item(i)->icon().isNull());  // its picture
        QVERIFY2(list.item(i)->text().contains("no proof") && list.item(i)->text().contains("not rated"),
                 qPrintable(list.item(i)->text()));
    }
    const QString flat = kFlatRun, wide = kWideLedge, narrow = kNarrowLedge;

    clickRow(d, 2);
    press(d, "pack_up");
    QCOMPARE(listed(d), (QStringList{flat, narrow, wide}));
    press(d, "pack_duplicate");  // the moved level is still the selected one
    QCOMPARE(listed(d), (QStringList{flat, narrow, narrow, wide}));
    clickRow(d, 0);
    press(d, "pack_remove");
    QCOMPARE(listed(d), (QStringList{narrow, narrow, wide}));
    press(d, "pack_add");
    QCOMPARE(list.count(), 4);
    QVERIFY(d.window.packView().pack().level(1).file.isEmpty());  // added after the first, no file yet

    // each change is one step of the pack's own undo
    press(d, "pack_undo");
    QCOMPARE(listed(d), (QStringList{narrow, narrow, wide}));
    press(d, "pack_undo");
    QCOMPARE(listed(d), (QStringList{flat, narrow, narrow, wide}));
    press(d, "pack_redo");
    QCOMPARE(listed(d), (QStringList{narrow, narrow, wide}));
    QCOMPARE(onDisk(dir.path()), (QStringList{flat, wide, narrow}));  // nothing written yet

    press(d, "pack_save");
    QCOMPARE(onDisk(dir.path()), (QStringList{narrow, narrow, wide}));  // numbered afresh
    QVERIFY(QFile::exists(dir.filePath("pack.json")));
    QVERIFY(!d.window.packView().pack().isModified());
    // every level now has its file, and opens in the editor with a double click
    doubleClickRow(d, 2);
    QCOMPARE(QFileInfo(d.window.document().filePath()).fileName(), QStringLiteral("lvl3.txt"));

    // an undone arrangement saved again is numbered back
    press(d, "pack_undo");
    press(d, "pack_save");
    QCOMPARE(onDisk(dir.path()), (QStringList{flat, narrow, narrow, wide}));
    // and one level fewer leaves no lvl4.txt behind for the game to play
    press(d, "pack_redo");
    press(d, "pack_save");
    QCOMPARE(onDisk(dir.path()), (QStringList{narrow, narrow, wide}));
    QVERIFY(!QFile::exists(dir.filePath("lvl4.txt")));
}

void PackViewTest::aLevelProvedAndRatedFromTheListIsKeptSoInThePack() {
    QTemporaryDir dir;
    writeLevels(dir.path(), {kFlatRun, kNarrowLedge});
    EditorDriver d;
    QVERIFY(openPack(d, dir.path()));
    doubleClickRow(d, 1);
    QCOMPARE(d.window.document().filePath(), QFileInfo(dir.filePath("lvl2.txt")).absoluteFilePath());

    QSignalSpy proved(&d.window.proofRunner(), &ProofRunner::finished);
    d.key(Qt::Key_F5);
    QVERIFY(proved.wait(kWaitMs));
    d.window.ratingStatus().setTimeLimit(30);
    QSignalSpy rated(&d.window.ratingStatus().runner(), &RateRunner::finished);
    d.key(Qt::Key_F7);
    QVERIFY(rated.wait(kWaitMs));
    const RateResult* rating = d.window.ratingStatus().current();
    QVERIFY(rating);
    QVERIFY2(levelList(d).item(1)->text().contains("proof kept"), qPrintable(levelList(d).item(1)->text()));
    QVERIFY2(levelList(d).item(1)->text().contains(QString::number(rating->rating.score, 'f', 2)),
             qPrintable(levelList(d).item(1)->text()));
    QVERIFY(levelList(d).item(0)->text().contains("no proof"));

    press(d, "pack_save");
    const PackInfo info = parse_pack_info(readAll(dir.filePath("pack.json")).toStdString());
    const LevelInfo& kept = info.levels.at(2);
    QCOMPARE(kept.sha256, sha256_hex(kNarrowLedge));
    QVERIFY(kept.proof.has_value());
    QVERIFY(kept.rating == nlohmann::ordered_json::parse(rating->ratingLine));  // as zorblax-rate prints it
    QVERIFY(info.levels.count(1) == 0 || !info.levels.at(1).proof);

    // the proof kept wins the level when zorblax-pack plays it, trusting nothing stored
    QProcess check;
    check.start(QStringLiteral(ZORBLAX_PACK_PATH), {QStringLiteral("check"), dir.path()});
    QVERIFY(check.waitForFinished(kWaitMs));
    const QString report = QString::fromUtf8(check.readAllStandardOutput());
    QVERIFY2(report.split('\n').value(1).contains("proven"), qPrintable(report));
}

void PackViewTest::exportPackWritesTheBytesOfZorblaxPackMake() {
    QTemporaryDir dir;
    const QString levels = dir.filePath("three");
    QVERIFY(QDir().mkpath(levels));
    writeLevels(levels, {kFlatRun, kWideLedge, kNarrowLedge});

    QProcess make;
    make.start(
        QStringLiteral(ZORBLAX_PACK_PATH),
        {QStringLiteral("make"), levels, QStringLiteral("-o"), dir.filePath("tool.zorblax"), QStringLiteral("--title"),
         QStringLiteral("Three Steps"), QStringLiteral("--author"), QStringLiteral("Ed")});
    QVERIFY(make.waitForFinished(kWaitMs));
    QVERIFY2(make.exitCode() == 0, make.readAllStandardError().constData());

    EditorDriver d;
    PackView& view = d.window.packView();
    QVERIFY(openPack(d, levels));
    typeInto(d, "pack_title", "Three Steps");
    typeInto(d, "pack_author", "Ed");
    QSignalSpy exported(&view.exporter(), &PackExporter::finished);
    QVERIFY(view.exportTo(dir.filePath("editor.zorblax")));
    QVERIFY(exported.wait(kWaitMs));
    QVERIFY2(exported.first().first().value<ExportResult>().written,
             qPrintable(exported.first().first().value<ExportResult>().message));
    const QByteArray tool = readAll(dir.filePath("tool.zorblax"));
    QVERIFY(!tool.isEmpty());
    QVERIFY(tool == readAll(dir.filePath("editor.zorblax")));
    QVERIFY(!QFile::exists(QDir(levels).filePath("pack.json")));  // the export leaves the folder alone

    // the exported pack opens in the view with its proofs and ratings
    QVERIFY(view.openPack(dir.filePath("editor.zorblax")));
    QCOMPARE(levelList(d).count(), 3);
    for (int i = 0; i < 3; ++i)
        QVERIFY2(levelList(d).item(i)->text().contains("proof kept") && levelList(d).item(i)->text().contains("score"),
                 qPrintable(levelList(d).item(i)->text()));
    QCOMPARE(view.pack().title(), QStringLiteral("Three Steps"));
}

void PackViewTest::aPackThatCannotBeReadIsRefusedAndChangesNothing_data() {
    QTest::addColumn<QByteArray>("bytes");  // of a file bad.zorblax; empty: an empty folder
    QTest::newRow("not a zip") << QByteArray("these are not the bytes of a pack");
    QTest::newRow("an empty folder") << QByteArray();
}

void PackViewTest::aPackThatCannotBeReadIsRefusedAndChangesNothing() {
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir, good;
    writeLevels(good.path(), {kFlatRun});
    QString bad = dir.path();
    if (!bytes.isEmpty()) {
        bad = dir.filePath("bad.zorblax");
        QFile f(bad);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    EditorDriver d;
    PackView& view = d.window.packView();
    QVERIFY(openPack(d, good.path()));
    QVERIFY(!view.openPack(bad));
    QVERIFY2(d.window.lastMessage().contains(QFileInfo(bad).fileName()), qPrintable(d.window.lastMessage()));
    QCOMPARE(view.pack().count(), 1);  // the pack open before is still the one open
    QCOMPARE(view.pack().source(), QFileInfo(good.path()).absoluteFilePath());
    if (auto* box = d.window.findChild<QWidget*>("refusal")) box->close();
}

QTEST_MAIN(PackViewTest)
#include "test_pack_view.moc"
