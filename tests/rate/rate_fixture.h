#pragma once
// What the rating's tests share: the level number they load their small levels as, a
// guarded floor, and the player standing still at the start of a level, as a try of a
// move begins.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "play/memory_platform.h"
#include "play/sim_run.h"
#include "rate/rest.h"

namespace zorblax {

inline constexpr Integer kLevel = 2;  // a level without a difficulty banner

// A floor to run along to the exit, with a guard patrolling it: some tries meet the guard.
inline constexpr const char* kGuardedFloor = "300;2000;2;7400;2700;400;300;0;3000;8000;200;0;x;false;x;true;";

// `level` loaded as level kLevel, the player settled at its start; `ticks` counts the
// ticks it took to come to a stand.
inline Game settled_at_start(MemoryPlatform& platform, const char* level, std::int32_t& ticks) {
    platform.files["lvl2.txt"] = level;
    Game game(platform, 1);
    std::string error;
    EXPECT_TRUE(start_headless(game, kLevel, error)) << error;
    EXPECT_TRUE(settle(game, 256, ticks));
    return game;
}

}  // namespace zorblax
