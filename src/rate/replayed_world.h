#pragma once
// The world of one rest played for many moves at once: the guards' walk and the
// generator run on whatever the player does, so the first game to reach a tick records
// them and every other game that reaches it takes them from the record instead of
// walking the guards again. A game that finishes the level (whose code is drawn from
// the generator) leaves nothing in the record.

#include <cstdint>
#include <limits>

#include "game/form.h"
#include "solve/world_timeline.h"

namespace zorblax {

class ReplayedWorld {
public:
    // The world as it stands in `start`, its tick 0, recorded up to tick `most_ticks`;
    // later ticks are played in full.
    explicit ReplayedWorld(const Game& start, std::int32_t most_ticks = kAllTicks)
        : timeline_(start), most_ticks_(most_ticks) {}

    // Plays the tick that brings `game`, a game played on from `start` with any keys, to
    // tick `tick` of this world.
    void play_tick(Game& game, std::int32_t tick);

private:
    static constexpr std::int32_t kAllTicks = std::numeric_limits<std::int32_t>::max();
    WorldTimeline timeline_;
    std::int32_t most_ticks_;
};

}  // namespace zorblax
