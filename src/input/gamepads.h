#pragma once
// Every game controller plugged in, read as one pad through SDL's game controller support
// (its built-in mappings make the buttons mean the same on every make of pad). SDL is used
// for controllers only: no SDL window, no SDL video, no signal handlers of its own.

#include <memory>

#include "input/pad_buttons.h"

namespace zorblax::input {

class Gamepads {
public:
    Gamepads();
    ~Gamepads();  // closes the controllers and lets go of SDL
    Gamepads(const Gamepads&) = delete;
    Gamepads& operator=(const Gamepads&) = delete;

    // Starts SDL's controller support and opens the controllers already plugged in. The
    // window calls this once, after its first frame (SDL looks at every input device).
    // False when SDL cannot start: the game then plays without a pad.
    bool start();
    bool started() const;

    // Takes SDL's news (pads plugged in and pulled out, buttons and sticks moved) and
    // returns what all the pads hold together: a direction is held while any pad holds
    // it. Nothing before start() or when it failed. The window calls this from its event
    // loop, at least once a tick while a pad is plugged in.
    PadButtons poll();

    // How many controllers are open.
    int count() const;

private:
    struct Pads;
    std::unique_ptr<Pads> pads_;
};

}  // namespace zorblax::input
