#pragma once
// A game controller that exists only inside SDL, for the tests: plugged in when made,
// pulled out when unplugged or destroyed. It holds SDL's controller support open for as
// long as it lives, and keeps real pads on the machine out of the test.

#include <SDL.h>

namespace zorblax::testing {

class VirtualPad {
public:
    VirtualPad();
    ~VirtualPad();
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;

    // Whether SDL made the pad (false says why in `error`).
    bool plugged() const { return joystick_ != nullptr; }
    const char* error() const { return error_; }

    // The new state is read by whoever next pumps SDL's events.
    void button(SDL_GameControllerButton button, bool down);
    // -32768 to 32767; the sticks rest at 0.
    void axis(SDL_GameControllerAxis axis, int value);
    void unplug();

    // Only controllers SDL makes up are seen: real ones are ignored. Called before SDL
    // starts, by the pad's constructor, or by a test that starts SDL some other way.
    static void keepRealPadsOut();

private:
    SDL_Joystick* joystick_ = nullptr;
    SDL_JoystickID id_ = -1;
    bool sdl_ = false;
    const char* error_ = "";
};

}  // namespace zorblax::testing
