#include "input/gamepads.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <vector>

#include "input/sdl_subsystem.h"
#include "input/stick_axis.h"

namespace zorblax::input {

namespace {

// SDL's events fetched from its queue in one go; more wait for the next round.
constexpr int kEventBatch = 64;

struct Pad {
    SDL_GameController* controller = nullptr;
    SDL_JoystickID id = -1;
    StickAxis x, y;  // each pad's stick keeps its own place in the dead zone's hysteresis
};

struct ButtonMeaning {
    SDL_GameControllerButton button;
    PadButton meaning;
};

constexpr std::array kButtons{
    ButtonMeaning{SDL_CONTROLLER_BUTTON_DPAD_LEFT, kPadLeft},
    ButtonMeaning{SDL_CONTROLLER_BUTTON_DPAD_RIGHT, kPadRight},
    ButtonMeaning{SDL_CONTROLLER_BUTTON_DPAD_UP, kPadUp},
    ButtonMeaning{SDL_CONTROLLER_BUTTON_DPAD_DOWN, kPadDown},
    ButtonMeaning{SDL_CONTROLLER_BUTTON_A, kPadSouth},
    ButtonMeaning{SDL_CONTROLLER_BUTTON_B, kPadEast},
    ButtonMeaning{SDL_CONTROLLER_BUTTON_START, kPadStart},
};

PadButtons held_by(Pad& pad) {
    SDL_GameController* c = pad.controller;
    PadButtons held = 0;
    for (const auto& [button, meaning] : kButtons)
        if (SDL_GameControllerGetButton(c, button)) held |= meaning;
    // SDL's y axis grows downwards, as the window's does.
    const int x = pad.x.follow(SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTX));
    const int y = pad.y.follow(SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTY));
    if (x < 0) held |= kPadLeft;
    if (x > 0) held |= kPadRight;
    if (y < 0) held |= kPadUp;
    if (y > 0) held |= kPadDown;
    return held;
}

}  // namespace

struct Gamepads::Pads {
    bool started = false;
    std::vector<Pad> open;

    void add(int deviceIndex) {
        if (!SDL_IsGameController(deviceIndex)) return;
        const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
        // SDL also announces the pads that were there when it started, which are open already.
        if (id < 0 || std::any_of(open.begin(), open.end(), [id](const Pad& p) { return p.id == id; })) return;
        if (SDL_GameController* c = SDL_GameControllerOpen(deviceIndex)) open.push_back(Pad{c, id, {}, {}});
    }

    void remove(SDL_JoystickID id) {
        const auto gone = std::find_if(open.begin(), open.end(), [id](const Pad& p) { return p.id == id; });
        if (gone == open.end()) return;
        SDL_GameControllerClose(gone->controller);
        open.erase(gone);
    }

    void closeAll() {
        for (Pad& p : open) SDL_GameControllerClose(p.controller);
        open.clear();
    }
};

Gamepads::Gamepads() : pads_(std::make_unique<Pads>()) {}

Gamepads::~Gamepads() {
    if (!pads_->started) return;
    pads_->closeAll();
    stop_sdl_subsystem(SDL_INIT_GAMECONTROLLER);
}

bool Gamepads::start() {
    if (pads_->started) return true;
    // Qt handles Ctrl+C and the end of the session; SDL would turn them into an event
    // nobody reads.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Without an SDL window, SDL on Windows needs a thread of its own to hear of devices.
    SDL_SetHint(SDL_HINT_JOYSTICK_THREAD, "1");
    // The jump is the bottom face button on every pad, whatever letter it carries.
    SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
    if (!start_sdl_subsystem(SDL_INIT_GAMECONTROLLER)) return false;
    pads_->started = true;
    for (int i = 0; i < SDL_NumJoysticks(); ++i) pads_->add(i);
    return true;
}

bool Gamepads::started() const { return pads_->started; }

PadButtons Gamepads::poll() {
    if (!pads_->started) return 0;
    SDL_PumpEvents();
    std::array<SDL_Event, kEventBatch> events;
    int fetched = 0;
    // Every event is taken off the queue (the pads are read below, not from their
    // events), so that the queue never fills.
    while ((fetched = SDL_PeepEvents(events.data(), kEventBatch, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT)) > 0) {
        for (int i = 0; i < fetched; ++i) {
            const SDL_Event& e = events[static_cast<std::size_t>(i)];
            if (e.type == SDL_CONTROLLERDEVICEADDED) pads_->add(e.cdevice.which);
            if (e.type == SDL_CONTROLLERDEVICEREMOVED) pads_->remove(e.cdevice.which);
        }
    }
    PadButtons held = 0;
    for (Pad& p : pads_->open)
        if (SDL_GameControllerGetAttached(p.controller)) held |= held_by(p);
    return held;
}

int Gamepads::count() const { return static_cast<int>(pads_->open.size()); }

}  // namespace zorblax::input
