// A tick of play must not touch the heap: the game runs 64 of them a second.

#include <gtest/gtest.h>

#include "game/tick.h"
#include "support/game_fixture.h"
#include "support/heap_count.h"

namespace zorblax {
namespace {

TEST(TickAllocation, PlayTicksAllocateNothing) {
    testing::Fixture fx;
    testing::LevelText level;
    level.start_x = 1000;
    level.start_y = 2000;
    level.boxes = {{20000, -20000, 600, 135},  // the exit out of reach: finishing a level may allocate
                   {0, 3000, 13000, 200},
                   {2000, 2000, 3000, 135},
                   {6000, 1000, 500, 135},
                   {9000, 2500, 2000, 135}};
    for (int i = 0; i < 10; ++i) level.melons.push_back({static_cast<float>(800 + i * 1000), 2700});
    level.guards = {true, true, true, true, true};
    fx.load(level.str());
    fx.f.key_right = true;
    fx.f.key_up = true;

    // collect melons, turn guards, lose lives to guards and the world: every phase has its turn
    long allocations = -1;
    {
        testing::HeapCount heap;
        for (int i = 0; i < 3000 && !fx.f.unloaded; ++i) tick(fx.game);
        allocations = heap.allocations();
    }
    EXPECT_GT(fx.f.points, 0);
    EXPECT_TRUE(fx.f.died_in_level);
    EXPECT_EQ(allocations, 0);
}

}  // namespace
}  // namespace zorblax
