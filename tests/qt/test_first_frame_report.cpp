// The start-up check of an installed game: the real program, started in a folder, says
// whether it reached its first frame and which messages it met on the way.

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// Runs the game as a child process on Qt's offscreen platform and judges it by its standard output
// and how it ends. For each row of report_data(), report() prepares the working folder, sets the
// report variable and expects one line and an exit code. The last test leaves the variable out and
// expects the game to keep running and print nothing.
class FirstFrameReportTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void report_data();
    void report();
    void silentWithoutTheVariable();
};

namespace {
constexpr int kRunLimitMs = 60000;
// A passing silent run waits this long in full, since it succeeds only by timing out.
constexpr int kStillPlayingMs = 1500;

QProcessEnvironment offscreen() {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    // A value inherited from the shell would switch the report on in the silent test; report()
    // sets its own afterwards.
    env.remove("ZORBLAX_FIRST_FRAME_REPORT");
    return env;
}
}  // namespace

void FirstFrameReportTest::report_data() {
    QTest::addColumn<QByteArray>("lvl1");  // "-": the game's own data folder
    QTest::addColumn<QByteArray>("output");
    QTest::addColumn<int>("status");
    QTest::newRow("the shipped levels") << QByteArray("-") << QByteArray("first frame: level 1, no message\n") << 0;
    // Empty bytes mean that no file is written, so a row cannot stand for an empty lvl1.txt.
    QTest::newRow("no level file")
        << QByteArray()
        << QByteArray("message: Level 1 cannot be loaded: the file lvl1.txt is missing or cannot be read.\n") << 1;
    QTest::newRow("a broken level file") << QByteArray("not a level\n")
                                         << QByteArray("message: Level 1 cannot be loaded from lvl1.txt: ") << 1;
}

void FirstFrameReportTest::report() {
    QFETCH(QByteArray, lvl1);
    QFETCH(QByteArray, output);
    QFETCH(int, status);

    // Declared before the process, so destroyed after it: an early return ends the game before its
    // folder goes.
    QTemporaryDir folder;
    QProcess game;
    if (lvl1 == "-") {
        game.setWorkingDirectory(ZORBLAX_DATA_DIR);
    } else {
        if (!lvl1.isEmpty()) {
            QFile file(folder.filePath("lvl1.txt"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(lvl1);
        }
        game.setWorkingDirectory(folder.path());
    }
    QProcessEnvironment env = offscreen();
    env.insert("ZORBLAX_FIRST_FRAME_REPORT", "1");
    game.setProcessEnvironment(env);
    game.start(ZORBLAX_GAME_PATH, {});
    QVERIFY(game.waitForFinished(kRunLimitMs));  // a message left open would hang here
    const QByteArray out = game.readAllStandardOutput();
    // Only the beginning is compared, which leaves the broken file's reason after the colon open.
    QVERIFY2(out.startsWith(output), out.constData());
    QCOMPARE(out.count('\n'), 1);  // one line: a failed level 1 never reaches a frame
    QCOMPARE(game.exitStatus(), QProcess::NormalExit);
    QCOMPARE(game.exitCode(), status);
}

void FirstFrameReportTest::silentWithoutTheVariable() {
    QProcess game;
    game.setWorkingDirectory(ZORBLAX_DATA_DIR);
    game.setProcessEnvironment(offscreen());
    game.start(ZORBLAX_GAME_PATH, {});
    QVERIFY(game.waitForStarted());
    QVERIFY2(!game.waitForFinished(kStillPlayingMs), "the game ended by itself");
    game.kill();
    game.waitForFinished();
    QCOMPARE(game.readAllStandardOutput(), QByteArray());
}

QTEST_GUILESS_MAIN(FirstFrameReportTest)
#include "test_first_frame_report.moc"
