#pragma once
// The window's keyboard: a filter on the QWindow, so the game sees every key before the
// focused widget does, and that widget still gets the key afterwards.

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <functional>

namespace zorblax::qt {

class KeyFilter : public QObject {
    Q_OBJECT
public:
    struct Hooks {
        std::function<bool(int)> keyDown;  // the game's KeyDown; false keeps the key from the focused widget
        std::function<void(int)> keyUp;    // the game's KeyUp
        std::function<void()> focusLost;   // the window lost the keyboard
        std::function<void()> afterEvent;  // brings the window up to date
    };

    KeyFilter(QWindow* window, Hooks hooks, QObject* parent);
    ~KeyFilter() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool onPress(QObject* watched, QEvent* event);
    void onRelease(QEvent* event);
    void onFocusLost();
    // A release held back to see whether it is half of an auto-repeat is applied now.
    void applyHeldRelease();

    struct HeldRelease {
        bool held = false;
        int code = 0;
        int key = 0;
        quint32 scanCode = 0;
        quint64 timestamp = 0;
    };

    QPointer<QWindow> window_;
    Hooks hooks_;
    HeldRelease release_;
    QTimer releaseTimer_;
    bool delivering_ = false;
};

}  // namespace zorblax::qt
