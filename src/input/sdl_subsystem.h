#pragma once
// SDL counts its subsystems once for the whole process, and starting or stopping one is
// not safe from two threads at once: the gamepad starts on the window's thread and the
// sound on a thread of its own, so both go through here, one at a time.

#include <cstdint>

namespace zorblax::input {

// SDL_InitSubSystem(flags) under the one lock; false when SDL cannot start it.
bool start_sdl_subsystem(std::uint32_t flags);
// SDL_QuitSubSystem(flags) under the same lock.
void stop_sdl_subsystem(std::uint32_t flags);

}  // namespace zorblax::input
