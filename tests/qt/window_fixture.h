#pragma once
// A game window on the offscreen platform, playing small levels that the test writes into
// a temporary working directory, and the means to press keys and click as a player would.

#include <QDir>
#include <QKeyEvent>
#include <QMap>
#include <QMessageBox>
#include <QString>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

#include "game/form.h"
#include "qt/game_window.h"
#include "qt/qt_platform.h"

namespace zorblax::qt::test {

// Player at (6360, 360) standing on a wide platform; the exit far to the left; no melons
// and no guards, so nothing happens unless a key is pressed.
extern const char* const kQuietLevel;
// Player falls straight onto the exit of a level without melons: it is finished within a
// second of play.
extern const char* const kExitBelowLevel;

class WindowFixture {
public:
    // Writes the files (name -> contents) and makes the directory the working directory.
    explicit WindowFixture(const QMap<QString, QByteArray>& files);
    ~WindowFixture();

    // Builds the window, runs the Load event and shows it. False when level 1 failed.
    bool start();
    // Builds the window and starts a game at `level` with a fixed seed, as the headless
    // runner does (no banner hold), so that a solution found headless plays the same.
    bool startAt(Integer level, std::uint64_t seed);

    GameWindow& window() { return *window_; }
    Form1& form() { return game_.form; }
    Game& game() { return game_; }
    QString path(const QString& name) const { return dir_.filePath(name); }

    template <class W = QWidget>
    W* widget(const char* name) const {
        return window_->findChild<W*>(QString::fromLatin1(name));
    }

    // Asks for the window to be made the active one and waits a little for it. False when
    // it stays inactive: on Wayland only the compositor activates a window, with its
    // keyboard focus, and a headless compositor has no keyboard.
    bool activate();

    // A key through the window system path, as the keyboard delivers it.
    void keyDown(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier);
    void keyUp(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier);
    void keyClick(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier);
    // A key event with every native detail given, sent to the window itself.
    void rawKey(QEvent::Type type, int key, quint32 scanCode, quint64 timestamp, const QString& text = {},
                bool autoRepeat = false);
    // Types ASCII text into whatever has the focus, through the window.
    void type(const QString& text);
    void click(const char* name, Qt::MouseButton button = Qt::LeftButton);

    // Ends the difficulty banner's hold the way the player can: a key resume.
    void playNow();

private:
    QTemporaryDir dir_;
    QString previousDir_;
    QtPlatform platform_;
    Game game_{platform_};
    std::unique_ptr<GameWindow> window_;
};

// Clicks OK on each modal message box that shows while it lives, and keeps its text.
// `whileShown`, when given, runs under each box before it is closed.
class MessageCatcher {
public:
    explicit MessageCatcher(std::function<void()> whileShown = {});
    QString text;
    QString title;
    QMessageBox::StandardButtons buttons;
    int shown = 0;

private:
    QTimer poll_;
    std::function<void()> whileShown_;
    bool inside_ = false;  // the poll fires again in any event loop run under the box
};

}  // namespace zorblax::qt::test
