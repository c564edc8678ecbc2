// Sequences of keys played with their shared beginnings played once end exactly where
// each ends played alone: the whole form and the guards' generator alike, including the
// sequences a per-tick test stops early, and with the guards' walk taken from a record.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/tick.h"
#include "play/memory_platform.h"
#include "play/sim_run.h"
#include "rate/replayed_world.h"
#include "rate/shared_prefix_play.h"

namespace zorblax {
namespace {

// A floor with a guard patrolling it, a box to jump onto and a melon above the floor.
constexpr const char* kGuardedFloor =
    "300;2000;3;7400;2700;400;300;0;3000;8000;200;3000;2300;900;200;1;2000;2600;x;false;x;true;x;false;";

HeldKeys keys(bool left, bool right, bool up) {
    HeldKeys k;
    k.left = left;
    k.right = right;
    k.up = up;
    return k;
}

TEST(SharedPrefixPlay, EndsEachSequenceAsPlayingItAloneDoes) {
    MemoryPlatform platform;
    platform.files["lvl2.txt"] = kGuardedFloor;
    Game start(platform, 7);
    std::string error;
    ASSERT_TRUE(start_headless(start, 2, error)) << error;
    const HeldKeys none, right = keys(false, true, false), left = keys(true, false, false);
    const HeldKeys jump_right = keys(false, true, true), up = keys(false, false, true);
    // prefixes of one another, parting at every kind of place, and one of no ticks
    const std::vector<std::vector<InputRun>> sequences = {
        {},
        {{10, right}},
        {{10, right}, {5, jump_right}},
        {{10, right}, {5, jump_right}, {30, left}},
        {{10, right}, {5, jump_right}, {30, left}, {8, right}},
        {{12, right}, {5, jump_right}},
        {{10, right}, {40, none}},
        {{4, up}, {60, right}},
        {{4, up}, {60, right}, {200, right}},
        {{300, right}},
        {{300, left}},
        {{10, right}},  // the same as another
    };
    // stops a sequence once the player is far right, or loses a life
    const Integer lives = start.form.lives;
    const StopAfterTick stop = [&](const Game& g) { return g.form.pos_x > 5000 || g.form.lives != lives; };

    // each tick played as the game plays it, or with the guards' walk from a record
    ReplayedWorld world(start);
    const std::vector<std::pair<std::string, PlayTick>> players = {
        {"plain ticks", [](Game& g, std::int32_t) { tick(g); }},
        {"replayed world", [&](Game& g, std::int32_t t) { world.play_tick(g, t); }},
    };
    std::vector<std::vector<Game>> shared(players.size(), std::vector<Game>(sequences.size(), start));
    std::vector<std::vector<int>> ends(players.size(), std::vector<int>(sequences.size(), 0));
    std::vector<std::vector<bool>> stopped(players.size(), std::vector<bool>(sequences.size(), false));
    for (std::size_t p = 0; p < players.size(); ++p)
        play_sharing_prefixes(start, sequences, players[p].second, stop, [&](std::size_t i, Game& g, bool s) {
            shared[p][i] = g;
            stopped[p][i] = s;
            ++ends[p][i];
            g.form.pos_x = 0;  // the game is the sequence's own: changing it spoils no other
        });

    int stops = 0;
    for (std::size_t i = 0; i < sequences.size(); ++i) {
        SCOPED_TRACE("sequence " + std::to_string(i));
        Game alone = start;
        bool alone_stopped = false;
        for (const InputRun& run : sequences[i])
            for (std::int64_t t = 0; t < run.ticks && !alone_stopped; ++t) {
                hold_keys(alone.form, run.keys);
                tick(alone);
                alone_stopped = stop(alone);
            }
        for (std::size_t p = 0; p < players.size(); ++p) {
            SCOPED_TRACE(players[p].first);
            EXPECT_EQ(ends[p][i], 1);
            EXPECT_EQ(stopped[p][i], alone_stopped);
            EXPECT_TRUE(shared[p][i].form == alone.form);
            EXPECT_TRUE(shared[p][i].random == alone.random);
        }
        stops += alone_stopped ? 1 : 0;
    }
    EXPECT_GT(stops, 0);  // the table does reach the stop
}

}  // namespace
}  // namespace zorblax
