#include "qt/key_filter.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include "qt/key_codes.h"

namespace zorblax::qt {

namespace {
// How long a release waits for the press that would make it an auto-repeat. The press
// of a repeat arrives in the same batch of window-system events, well within this; a
// tick that falls between the two still sees the key held, and a real release reaches
// the game at most this late.
constexpr int kRepeatGraceMs = 2;
}  // namespace

KeyFilter::KeyFilter(QWindow* window, Hooks hooks, QObject* parent)
    : QObject(parent), window_(window), hooks_(std::move(hooks)) {
    releaseTimer_.setSingleShot(true);
    releaseTimer_.setTimerType(Qt::PreciseTimer);
    connect(&releaseTimer_, &QTimer::timeout, this, [this] {
        applyHeldRelease();
        hooks_.afterEvent();
    });
    window_->installEventFilter(this);
}

KeyFilter::~KeyFilter() {
    if (window_) window_->removeEventFilter(this);
}

bool KeyFilter::eventFilter(QObject* watched, QEvent* event) {
    if (delivering_) return false;  // our own hand-on of a key to the focused widget
    switch (event->type()) {
        case QEvent::KeyPress:
            return onPress(watched, event);
        case QEvent::KeyRelease:
            onRelease(event);
            return false;
        case QEvent::FocusOut:
            onFocusLost();
            return false;
        default:
            return false;
    }
}

bool KeyFilter::onPress(QObject* watched, QEvent* event) {
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool repeatOfHeldRelease = release_.held && key->key() == release_.key &&
                                     key->nativeScanCode() == release_.scanCode &&
                                     key->timestamp() == release_.timestamp;
    if (repeatOfHeldRelease) {
        // X11 sometimes sends a held key's auto-repeat as a release and a press with the
        // same timestamp: the key was never let go.
        release_.held = false;
        releaseTimer_.stop();
    } else {
        applyHeldRelease();
    }
    const int code = gameKeyCode(*key);
    const bool passOn = code == 0 || hooks_.keyDown(code);
    // The focused widget gets the key next, before the window is brought up to date, so
    // that a key which closes a panel still reaches the box it was typed into.
    if (passOn) {
        delivering_ = true;
        QCoreApplication::sendEvent(watched, event);
        delivering_ = false;
    }
    hooks_.afterEvent();
    return true;
}

void KeyFilter::onRelease(QEvent* event) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->isAutoRepeat()) return;  // Qt already knows the key is still held
    applyHeldRelease();
    const int code = gameKeyCode(*key);
    if (code == 0) return;
    release_ = {true, code, key->key(), key->nativeScanCode(), key->timestamp()};
    releaseTimer_.start(kRepeatGraceMs);
}

void KeyFilter::applyHeldRelease() {
    if (!release_.held) return;
    release_.held = false;
    releaseTimer_.stop();
    hooks_.keyUp(release_.code);
}

void KeyFilter::onFocusLost() {
    release_.held = false;
    releaseTimer_.stop();
    hooks_.focusLost();
    hooks_.afterEvent();
}

}  // namespace zorblax::qt
