/*
 * Drives a real game window for tests by building it over a game, feeding it key and mouse events,
 * and answering its message boxes. The constructor writes the level files and makes their
 * directory current, so it must run before start() or startAt(), which create the window that the
 * input methods dereference. Keys go to the window's handle, clicks straight to a named child
 * widget. MessageCatcher works from a timer, because a modal box keeps the code that opened it
 * waiting.
 */
#include "window_fixture.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "play/sim_run.h"
#include "qt/application.h"

namespace zorblax::qt::test {

const char* const kQuietLevel = "6360;360;2;480;3720;615;135;3000;930;9000;300;0;x;false;x;false;";
const char* const kExitBelowLevel = "6360;360;1;6000;1500;2000;135;0;x;false;";

WindowFixture::WindowFixture(const QMap<QString, QByteArray>& files) {
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    prepareApplication(*app);
    app->setQuitOnLastWindowClosed(false);  // a test closes windows and carries on
    for (auto it = files.begin(); it != files.end(); ++it) {
        QFile f(dir_.filePath(it.key()));
        if (f.open(QIODevice::WriteOnly)) f.write(it.value());
    }
    previousDir_ = QDir::currentPath();
    QDir::setCurrent(dir_.path());
}

WindowFixture::~WindowFixture() {
    // The window goes first, while its level directory is still current; the old directory is
    // restored before dir_ deletes the temporary one.
    window_.reset();
    QDir::setCurrent(previousDir_);
}

bool WindowFixture::start() {
    window_ = std::make_unique<GameWindow>(game_, platform_);
    const bool ok = window_->load();
    if (ok) window_->show();
    return ok;
}

bool WindowFixture::startAt(Integer level, std::uint64_t seed) {
    game_.random = Random(seed);
    window_ = std::make_unique<GameWindow>(game_, platform_);
    std::string error;
    const bool ok = start_headless(game_, level, error);
    // The level was started on the game itself, not through the window, so the window has to catch
    // up before it is shown.
    window_->sync();
    if (ok) window_->show();
    return ok;
}

bool WindowFixture::activate() {
    window_->activateWindow();
    // Not qWaitForWindowActive: where the platform cannot activate on request, that settles
    // for an exposed window and reports success.
    return QTest::qWaitFor([this] { return window_->isActiveWindow(); }, 1000);
}

void WindowFixture::keyDown(Qt::Key key, Qt::KeyboardModifiers mods) {
    QTest::keyPress(window_->windowHandle(), key, mods);
}

void WindowFixture::keyUp(Qt::Key key, Qt::KeyboardModifiers mods) {
    QTest::keyRelease(window_->windowHandle(), key, mods);
}

void WindowFixture::keyClick(Qt::Key key, Qt::KeyboardModifiers mods) {
    keyDown(key, mods);
    keyUp(key, mods);
}

void WindowFixture::rawKey(QEvent::Type type, int key, quint32 scanCode, quint64 timestamp, const QString& text,
                           bool autoRepeat) {
    QKeyEvent event(type, key, Qt::NoModifier, scanCode, 0, 0, text, autoRepeat);
    // sendEvent delivers at once, so the event can live on the stack and has been handled on
    // return.
    event.setTimestamp(timestamp);
    QCoreApplication::sendEvent(window_->windowHandle(), &event);
}

void WindowFixture::type(const QString& text) {
    for (QChar c : text) QTest::keyClick(window_->windowHandle(), c.toLatin1());
}

void WindowFixture::click(const char* name, Qt::MouseButton button) {
    QWidget* w = widget(name);
    // QVERIFY2 returns from click() only: the failure is recorded, but the calling test runs on.
    QVERIFY2(w, name);
    QVERIFY2(w->isVisible(), name);
    QTest::mouseClick(w, button);
}

void WindowFixture::playNow() { keyClick(Qt::Key_Escape); }

MessageCatcher::MessageCatcher(std::function<void()> whileShown) : whileShown_(std::move(whileShown)) {
    poll_.setInterval(10);
    QObject::connect(&poll_, &QTimer::timeout, &poll_, [this] {
        // A callback that waits 150 ms lets this 10 ms timer fire about 15 times; without the
        // guard each would start the callback again.
        if (inside_) return;
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            if (whileShown_) {
                inside_ = true;
                whileShown_();
                inside_ = false;
            }
            text = box->text();
            title = box->windowTitle();
            buttons = box->standardButtons();
            ++shown;
            box->accept();
        }
    });
    poll_.start();
}

}  // namespace zorblax::qt::test
