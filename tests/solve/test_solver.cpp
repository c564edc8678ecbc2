// The solver on small levels made for it: what it finds must win the level when played
// back on a fresh game, and when it gives up it must say why.

#include <gtest/gtest.h>

#include <algorithm>

#include "game/tick.h"
#include "play/memory_platform.h"
#include "play/sim_run.h"
#include "solve/solver.h"

namespace zorblax {
namespace {

constexpr Integer kLevel = 2;  // a level without a difficulty banner

struct SolvableCase {
    const char* name;
    const char* level;  // level file text
};

// start; boxes (box 0 the exit); melons; guard flags
const SolvableCase kSolvable[] = {
    {"flat run to the exit",  // a floor with the exit standing on its far end
     "600;2000;2;5000;2700;400;300;0;3000;6000;200;0;x;false;x;false;"},
    {"jump onto a ledge for a melon",  // the ledge is 1000 twips above the floor
     "600;2000;3;5000;2700;400;300;0;3000;6000;200;2500;2000;1000;150;1;2900;1700;"
     "x;false;x;false;x;false;"},
    {"wall jumps up a shaft",  // in under the right wall, up 5000 twips, out onto the exit
     "3000;5000;4;1000;800;300;200;0;6000;4000;200;1000;1000;300;5000;2000;1000;300;4300;0;"
     "x;false;x;false;x;false;x;false;"},
    {"past a guard patrolling the floor", "300;2000;2;7400;2700;400;300;0;3000;8000;200;0;x;false;x;true;"},
};

void PrintTo(const SolvableCase& c, std::ostream* os) { *os << c.name; }

class SolverFinds : public ::testing::TestWithParam<SolvableCase> {};

TEST_P(SolverFinds, InputsThatWinTheLevelWhenPlayedBack) {
    MemoryPlatform platform;
    platform.files["lvl2.txt"] = GetParam().level;
    SolverOptions options;
    options.seed = 5;
    options.time_limit = 30;
    const SolveResult result = solve_level(platform, kLevel, options);
    ASSERT_STREQ(outcome_text(result.outcome), outcome_text(SolveOutcome::Solved)) << result.why;
    ASSERT_FALSE(result.runs.empty());

    // played back by hand here, not by trusting the solver's own check
    Game game(platform, options.seed);
    std::string error;
    ASSERT_TRUE(start_headless(game, kLevel, error)) << error;
    const Integer lives = game.form.lives;
    InputScript script;
    script.runs = result.runs;
    InputScript::Cursor keys(script);
    std::int64_t ticks = 0;
    while (!level_complete(game.form) && ticks < result.ticks) {
        hold_keys(game.form, keys.next());
        tick(game);
        ++ticks;
        ASSERT_EQ(game.form.lives, lives) << "life lost at tick " << ticks;
    }
    EXPECT_TRUE(level_complete(game.form));
    EXPECT_EQ(ticks, result.ticks);
    EXPECT_FALSE(game.form.died_in_level);
    for (std::size_t i = 1; i < game.form.Melon.size(); ++i) EXPECT_FALSE(game.form.Melon[i].Visible) << "melon " << i;
}

INSTANTIATE_TEST_SUITE_P(SmallLevels, SolverFinds, ::testing::ValuesIn(kSolvable), [](const auto& test) {
    std::string name = test.param.name;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
});

// A crawl tunnel whose floor a tall guard patrols: boxes the exit (standing on the floor
// past the tunnel), the floor with the guard, the tunnel's roof, and the step at its
// mouth. The tunnel is too low to jump the guard, and the gap between the step and the
// roof is too narrow to jump it there, so the only way through is to stand on the step
// while the guard comes to the end of its walk and turns, then follow it through.
constexpr const char* kCrawlTunnel =
    "500;6800;4;3700;7700;300;300;1500;8000;3000;300;2200;500;1100;6800;0;7400;1500;900;0;"
    "x;false;x;true;x;false;x;false;";
constexpr std::size_t kTunnelGuard = 1;  // the guard on the floor

// Plays `runs` on a fresh game of `platform`'s level 2 with `seed`.
SimResult play_back(MemoryPlatform& platform, std::uint64_t seed, std::vector<InputRun> runs, std::int64_t most_ticks) {
    Game game(platform, seed);
    std::string error;
    EXPECT_TRUE(start_headless(game, kLevel, error)) << error;
    InputScript script;
    script.runs = std::move(runs);
    return run_ticks(game, script, most_ticks, nullptr);
}

// The solver waits where the way is open only later: it stands at the tunnel's mouth
// while the guard walks off, then follows it through. The same keys without the wait
// run into the guard.
TEST(SolverWaits, ThroughACrawlTunnelBehindATallGuard) {
    MemoryPlatform platform;
    platform.files["lvl2.txt"] = kCrawlTunnel;
    SolverOptions options;
    options.seed = 1;
    Integer lives = 0;
    {
        // with this seed the guard sets off towards the mouth: a player who does not
        // wait meets it in the tunnel
        Game game(platform, options.seed);
        std::string error;
        ASSERT_TRUE(start_headless(game, kLevel, error)) << error;
        ASSERT_FALSE(game.form.enemy_heading_right[kTunnelGuard]);
        lives = game.form.lives;
    }
    const SolveResult result = solve_level(platform, kLevel, options);
    ASSERT_STREQ(outcome_text(result.outcome), outcome_text(SolveOutcome::Solved)) << result.why;

    const auto still = [](const InputRun& run) { return run.keys == HeldKeys{}; };
    std::int64_t standing = 0;
    for (const InputRun& run : result.runs)
        if (still(run)) standing += run.ticks;
    EXPECT_GE(standing, 128) << "the way through needs a long wait";

    const SimResult played = play_back(platform, options.seed, result.runs, result.ticks + 1);
    EXPECT_EQ(played.outcome, Outcome::Complete);
    EXPECT_EQ(played.ticks, result.ticks);
    EXPECT_EQ(played.lives, lives);

    // the longest wait left out, the rest of the keys as found
    std::vector<InputRun> hasty = result.runs;
    const auto longest = std::max_element(hasty.begin(), hasty.end(), [&](const InputRun& a, const InputRun& b) {
        return (still(a) ? a.ticks : 0) < (still(b) ? b.ticks : 0);
    });
    ASSERT_TRUE(still(*longest));
    hasty.erase(longest);
    const SimResult rushed = play_back(platform, options.seed, hasty, result.ticks + 1);
    EXPECT_NE(rushed.outcome, Outcome::Complete);
    EXPECT_LT(rushed.lives, lives) << "going at once costs no life: the level needs no wait";
}

struct GiveUpCase {
    const char* name;
    const char* level;  // nullptr: no level file at all
    double time_limit;
    std::size_t state_limit;
    SolveOutcome outcome;
    const char* says;
};

// The exit floats 5000 twips above the only floor: out of every jump's reach.
constexpr const char* kOutOfReach = "600;2000;2;3000;-2500;400;300;0;3000;9000;200;0;x;false;x;false;";

const GiveUpCase kGiveUp[] = {
    {"nothing_to_stand_on", "600;2000;1;5000;-5000;400;300;0;x;false;", 30, 100000, SolveOutcome::Exhausted,
     "exhausted"},
    {"out_of_time", kOutOfReach, 0.3, 4000000, SolveOutcome::TimeLimit, "time limit"},
    {"out_of_room", kOutOfReach, 30, 2000, SolveOutcome::StateLimit, "state limit"},
    {"no_level_file", nullptr, 30, 100000, SolveOutcome::Unplayable, "cannot be built"},
};

void PrintTo(const GiveUpCase& c, std::ostream* os) {
    *os << c.name << " (" << c.time_limit << " s, " << c.state_limit << " states: " << outcome_text(c.outcome) << ")";
}

class SolverGivesUp : public ::testing::TestWithParam<GiveUpCase> {};

TEST_P(SolverGivesUp, AndSaysWhy) {
    const GiveUpCase& c = GetParam();
    MemoryPlatform platform;
    if (c.level) platform.files["lvl2.txt"] = c.level;
    SolverOptions options;
    options.time_limit = c.time_limit;
    options.state_limit = c.state_limit;
    const SolveResult result = solve_level(platform, kLevel, options);
    EXPECT_STREQ(outcome_text(result.outcome), outcome_text(c.outcome)) << result.why;
    EXPECT_NE(result.why.find(c.says), std::string::npos) << result.why;
}

INSTANTIATE_TEST_SUITE_P(Cases, SolverGivesUp, ::testing::ValuesIn(kGiveUp),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace zorblax
