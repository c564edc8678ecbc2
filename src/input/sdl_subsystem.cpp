/*
 * Both calls hold one function-local mutex, built on first use, until SDL returns, so a start and
 * a stop made here never overlap.
 */
#include "input/sdl_subsystem.h"

#include <SDL.h>

#include <mutex>

namespace zorblax::input {

namespace {
std::mutex& sdl_lock() {
    static std::mutex lock;
    return lock;
}
}  // namespace

bool start_sdl_subsystem(std::uint32_t flags) {
    const std::lock_guard hold(sdl_lock());
    return SDL_InitSubSystem(flags) == 0;
}

void stop_sdl_subsystem(std::uint32_t flags) {
    const std::lock_guard hold(sdl_lock());
    SDL_QuitSubSystem(flags);
}

}  // namespace zorblax::input
