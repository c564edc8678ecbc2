// What the game asks of the machine, done with Qt: level files, pictures, the message box,
// and the fixed step that paces the ticks.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "game/fixed_step.h"
#include "qt/qt_platform.h"

using zorblax::FileText;
using zorblax::FixedStep;
using zorblax::kTickNs;
using zorblax::qt::QtPlatform;

class QtPlatformTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void readTextFile_data();
    void readTextFile();
    void hugeFileRefusedWithoutReading();
    void fileLongerThanItsSizeSaysIsRefused();
    void notAPlainFile_data();
    void notAPlainFile();
    void pictures();
    void messageIsModalOkOnly();
    void fixedStep();

private:
    void write(const QString& name, const QByteArray& bytes);
    QTemporaryDir* dir_ = nullptr;
    QString previous_;
};

void QtPlatformTest::init() {
    dir_ = new QTemporaryDir;
    previous_ = QDir::currentPath();
    QDir::setCurrent(dir_->path());
}

void QtPlatformTest::cleanup() {
    QDir::setCurrent(previous_);
    delete dir_;
}

void QtPlatformTest::write(const QString& name, const QByteArray& bytes) {
    QFile f(name);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

void QtPlatformTest::readTextFile_data() {
    QTest::addColumn<int>("size");  // -1: no file
    QTest::addColumn<int>("status");
    QTest::newRow("missing") << -1 << int(FileText::Status::Missing);
    QTest::newRow("empty") << 0 << int(FileText::Status::Ok);
    QTest::newRow("one byte under the limit") << 32766 << int(FileText::Status::Ok);
    QTest::newRow("at the limit") << 32767 << int(FileText::Status::TooLong);
}

void QtPlatformTest::readTextFile() {
    QFETCH(int, size);
    QFETCH(int, status);
    QByteArray bytes(qMax(size, 0), 'x');
    if (size > 2) bytes[1] = '\xE9';  // single-byte text comes through byte for byte
    if (size >= 0) write("lvl7.txt", bytes);
    QtPlatform platform;
    const FileText got = platform.readTextFile("lvl7.txt", 32767);
    QCOMPARE(int(got.status), status);
    if (got.status == FileText::Status::Ok)
        QCOMPARE(QByteArray(got.text.data(), qsizetype(got.text.size())), bytes);
    else
        QVERIFY(got.text.empty());
}

void QtPlatformTest::hugeFileRefusedWithoutReading() {
    QFile f("lvl9.txt");
    QVERIFY(f.open(QIODevice::WriteOnly));
    QVERIFY(f.resize(qint64(4) << 30));  // 4 GiB, sparse: reading it would take a while
    f.close();
    QtPlatform platform;
    QCOMPARE(platform.readTextFile("lvl9.txt", 32767).status, FileText::Status::TooLong);
}

// A file can hold more than its size said when it was opened: it grew since, or, as a file
// under /proc does, it reports no size at all. What is read decides, and a file that fills
// the whole limit is too long, never cut off at the limit and played.
void QtPlatformTest::fileLongerThanItsSizeSaysIsRefused() {
    QVERIFY(QFileInfo("/proc/self/status").size() == 0);
    QVERIFY(QFile::link("/proc/self/status", "lvl6.txt"));
    QtPlatform platform;
    constexpr std::size_t kSmallLimit = 64;  // bytes; the status of any process says more
    const FileText got = platform.readTextFile("lvl6.txt", kSmallLimit);
    QCOMPARE(got.status, FileText::Status::TooLong);
    QVERIFY(got.text.empty());
}

// A pipe or a device is no level file: reading one could wait for ever or never end.
void QtPlatformTest::notAPlainFile_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("folder") << "folder";
    QTest::newRow("pipe with a writer") << "pipe";
    QTest::newRow("link to a pipe") << "link to pipe";
    QTest::newRow("link to /dev/null") << "/dev/null";
    QTest::newRow("link to /dev/zero") << "/dev/zero";
}

void QtPlatformTest::notAPlainFile() {
    QFETCH(QString, kind);
    const QByteArray pipe = QDir::current().absoluteFilePath("pipe").toLocal8Bit();
    if (kind == "folder") QVERIFY(QDir().mkdir("lvl8.txt"));
    if (kind.contains("pipe")) QCOMPARE(mkfifo(pipe.constData(), 0600), 0);
    if (kind == "pipe") QCOMPARE(::rename(pipe.constData(), "lvl8.txt"), 0);
    if (kind == "link to pipe") QVERIFY(QFile::link("pipe", "lvl8.txt"));
    if (kind.startsWith("/dev/")) QVERIFY(QFile::link(kind, "lvl8.txt"));
    // A writer that offers more than the limit to whoever opens the pipe, and gives up
    // after a while when nobody does.
    std::atomic<bool> gave_up{false};
    std::thread writer;
    if (kind.contains("pipe")) {
        writer = std::thread([&] {
            int fd = -1;
            for (int tries = 0; fd < 0 && tries < 100; ++tries) {
                fd = ::open(pipe.constData(), O_WRONLY | O_NONBLOCK);  // fails until a reader opens
                if (fd < 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            if (fd < 0) {
                gave_up = true;
                return;
            }
            ::fcntl(fd, F_SETFL, 0);
            const std::string bytes(40000, 'x');
            [[maybe_unused]] const auto written = ::write(fd, bytes.data(), bytes.size());
            ::close(fd);
        });
    }
    QtPlatform platform;
    const FileText got = platform.readTextFile("lvl8.txt", 32767);
    if (writer.joinable()) writer.join();
    QCOMPARE(got.status, FileText::Status::Missing);
    QVERIFY(got.text.empty());
    if (kind.contains("pipe")) QVERIFY(gave_up);  // the pipe was never opened
}

void QtPlatformTest::pictures() {
    QImage img(70, 70, QImage::Format_RGB32);
    img.fill(qRgb(10, 200, 30));
    QVERIFY(img.save("ninja2right.bmp", "BMP"));
    write("ninja2left.bmp", "this is not a picture");
    QtPlatform platform;
    QVERIFY(platform.loadPicture("ninja2right.bmp"));
    QVERIFY(!platform.loadPicture("ninja2left.bmp"));
    QVERIFY(!platform.loadPicture("melon.bmp"));
    QCOMPARE(platform.pictures().image("ninja2right.bmp").pixel(5, 5), qRgb(10, 200, 30));
    // never loaded: the plain placeholder stands in
    QCOMPARE(platform.pictures().image("melon.bmp"), platform.pictures().placeholder());
    // kept once read: the file going away does not take the picture with it
    QVERIFY(QFile::remove("ninja2right.bmp"));
    QVERIFY(platform.loadPicture("ninja2right.bmp"));
}

void QtPlatformTest::messageIsModalOkOnly() {
    QApplication::setApplicationDisplayName("ZORBLAX!");
    QtPlatform platform;
    QString text, title;
    bool modal = false;
    QMessageBox::StandardButtons buttons;
    QTimer::singleShot(50, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        text = box->text();
        title = box->windowTitle();
        buttons = box->standardButtons();
        modal = box->isModal();
        box->accept();
    });
    platform.showMessage("This file is longer than 32Kb");
    QCOMPARE(text, QString("This file is longer than 32Kb"));
    QCOMPARE(title, QString("ZORBLAX!"));
    QCOMPARE(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QVERIFY(modal);
}

// 64 ticks a second against absolute deadlines: never early, at most a few to catch up.
void QtPlatformTest::fixedStep() {
    QCOMPARE(kTickNs * 64, qint64(1'000'000'000));
    FixedStep step;
    step.restart(1'000);
    QCOMPARE(step.waitMs(1'000), qint64(16));  // 15.625 ms, rounded up
    QCOMPARE(step.take(1'000 + kTickNs - 1), qint64(0));
    QCOMPARE(step.take(1'000 + kTickNs), qint64(1));
    QCOMPARE(step.next(), 1'000 + 2 * kTickNs);
    // 2.5 steps late: both due ticks run and the deadline stays on the grid
    QCOMPARE(step.take(1'000 + 3 * kTickNs + kTickNs / 2), qint64(2));
    QCOMPARE(step.next(), 1'000 + 4 * kTickNs);
    // a long stall: four ticks, the rest dropped, the next deadline ahead of now
    const qint64 late = 1'000 + 100 * kTickNs;
    QCOMPARE(step.take(late), qint64(4));
    QVERIFY(step.next() > late);
    QVERIFY(step.next() <= late + kTickNs);
    // a run of wake-ups at exact deadlines yields exactly one tick each
    qint64 ticks = 0;
    for (qint64 t = step.next(); t < step.next() + 640 * kTickNs && ticks < 640; t += kTickNs) ticks += step.take(t);
    QCOMPARE(ticks, qint64(640));
}

QTEST_MAIN(QtPlatformTest)
#include "test_qt_platform.moc"
