#pragma once
// What the gamepad does in the game. Each change of what the pads hold becomes the
// keyboard's own key-downs and key-ups (the same codes, for the same handlers), or, while a
// panel waits for the player, a step of the marked item or a press of it.
//
//   stick or D-pad left, right, up   Left, Right, Up (37, 39, 38)
//   south button                     Up: the jump
//   Start                            P (80): pause and resume
//   east button                      Escape (27)
//   on a panel: D-pad or stick       the marked item moves; south presses it

#include <vector>

#include "game/form.h"
#include "input/pad_buttons.h"

namespace zorblax::input {

struct PadAction {
    enum class Kind {
        KeyDown,        // the game's KeyDown with `code`
        KeyUp,          // the game's KeyUp with `code`
        MarkPrevious,   // the item before the marked one on the panel in front
        MarkNext,       // the item after it
        PressMarked,    // the marked item goes down, as under the mouse
        ReleaseMarked,  // and comes up again: a click
    };
    Kind kind;
    int code = 0;  // for KeyDown and KeyUp

    bool operator==(const PadAction&) const = default;
};

// Whether the pad works the panels instead of the player: while the game is paused or a
// level is finished, with a panel open. A sub-panel left open while play goes on does not
// take the pad away from the player.
bool pad_works_panels(const Form1& form);

class PadKeys {
public:
    // `held` is what the pads hold now, or nothing while the window does not have the
    // keyboard (then every key the pad holds is let go, as keys are). Returns what to do,
    // in order; the caller runs the handlers and then brings the window up to date.
    std::vector<PadAction> follow(PadButtons held, const Form1& form);

private:
    PadButtons previous_ = 0;
    PadButtons directionsDown_ = 0;  // kPadLeft, kPadRight, kPadUp: the arrows the pad holds down
    int startCode_ = 0;              // the key Start went down as, so that it comes up as the same
    bool markPressed_ = false;       // the south button went down on a panel's item
};

}  // namespace zorblax::input
