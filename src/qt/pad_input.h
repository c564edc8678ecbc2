#pragma once
// The gamepad in the window. Polls the pads from the event loop and hands what they do to
// the keyboard's own handlers with the keyboard's codes; on a panel that waits for the
// player it moves a mark between the panel's buttons and presses them. The game reacts to
// the pad only while its window is active, as it does to keys; without a pad everything
// is as it was.

#include <QObject>
#include <QTimer>
#include <functional>

#include "game/form.h"
#include "input/gamepads.h"
#include "input/pad_keys.h"
#include "qt/pad_marker.h"
#include "qt/panels.h"

namespace zorblax::qt {

class PadInput : public QObject {
    Q_OBJECT
public:
    struct Hooks {
        std::function<void(int)> keyDown;  // the game's KeyDown
        std::function<void(int)> keyUp;    // the game's KeyUp
        std::function<void()> afterEvent;  // brings the window up to date
    };

    // The pads are first looked at a moment after the window is made, so that starting
    // SDL never holds up the first frame.
    PadInput(QWidget* window, const Form1& form, const Panels& panels, Hooks hooks);
    ~PadInput() override;

    // Reads the pads once and acts on what changed; the timer calls this, and tests may.
    // Starts SDL the first time.
    void poll();

    bool started() const { return pads_.started(); }
    int padCount() const { return pads_.count(); }
    // The item a press of the south button would press, if any.
    QWidget* marked() const { return marker_->marked(); }

private:
    void act(const input::PadAction& action);

    QWidget* window_;
    const Form1& form_;
    Hooks hooks_;
    PadMarker* marker_;
    input::Gamepads pads_;
    input::PadKeys keys_;
    QTimer timer_;
    bool tried_ = false;
};

}  // namespace zorblax::qt
