// The rating of a level for a person, on small levels whose answers are plain: a flat
// run is sure, a narrow ledge is harder than a wide one, a guard makes a level harder,
// and the route written out wins when played back exactly.

#include <gtest/gtest.h>

#include <sstream>

#include "level_rating.h"
#include "memory_platform.h"
#include "sim_run.h"
#include "solver.h"

namespace zorblax {
namespace {

constexpr Integer kLevel = 2;  // a level without a difficulty banner

// start; boxes (box 0 the exit); melons; guard flags
constexpr const char* kFlatRun = "600;2000;2;5000;2700;400;300;0;3000;6000;200;0;x;false;x;false;";
// A melon on a ledge across a gap, the exit back at the start: the player must land on
// the ledge, one tile (300 twips) wider than the player or wide, and jump back.
constexpr const char* kNarrowLedge =
    "1500;2400;3;300;2400;300;600;0;3000;3000;200;4200;3000;870;200;1;4530;2690;x;false;x;false;x;false;";
constexpr const char* kWideLedge =
    "1500;2400;3;300;2400;300;600;0;3000;3000;200;4200;3000;3000;200;1;5595;2690;x;false;x;false;x;false;";
// A floor to run along to the exit, with and without a guard patrolling it.
constexpr const char* kGuardedFloor = "300;2000;2;7400;2700;400;300;0;3000;8000;200;0;x;false;x;true;";
constexpr const char* kEmptyFloor = "300;2000;2;7400;2700;400;300;0;3000;8000;200;0;x;false;x;false;";
// A crawl tunnel whose floor a guard patrols: too low to jump the guard inside it, so
// the way through is to wait on the step at its mouth until the guard has gone by.
constexpr const char* kCrawlTunnel =
    "500;6800;4;11200;6500;600;300;1500;8000;11000;300;3000;500;7000;6800;0;7400;1500;900;0;"
    "x;false;x;true;x;false;x;false;";

RatingResult rate(const char* level, std::uint64_t seed = 1) {
    testing::MemoryPlatform platform;
    platform.files["lvl2.txt"] = level;
    RouteOptions options;
    options.seed = seed;
    options.model.seed = seed;
    options.time_limit = 60;
    return rate_level(platform, kLevel, options);
}

TEST(Rating, AFlatRunToTheExitIsSure) {
    const RatingResult r = rate(kFlatRun);
    ASSERT_EQ(r.outcome, RatingOutcome::Rated) << r.why;
    EXPECT_EQ(r.rating.hardest_success, 1.0);
    EXPECT_EQ(r.rating.route_success, 1.0);
    EXPECT_EQ(r.rating.expected_lives, 0.0);
    EXPECT_GE(r.rating.route.moves.size(), 1u);
}

TEST(Rating, ANarrowLedgeIsHarderThanAWideOne) {
    const RatingResult narrow = rate(kNarrowLedge);
    const RatingResult wide = rate(kWideLedge);
    ASSERT_EQ(narrow.outcome, RatingOutcome::Rated) << narrow.why;
    ASSERT_EQ(wide.outcome, RatingOutcome::Rated) << wide.why;
    EXPECT_GT(narrow.rating.score, wide.rating.score);
    EXPECT_LT(narrow.rating.hardest_success, wide.rating.hardest_success);
}

TEST(Rating, AGuardToPassMakesALevelHarder) {
    const RatingResult guarded = rate(kGuardedFloor);
    const RatingResult empty = rate(kEmptyFloor);
    ASSERT_EQ(guarded.outcome, RatingOutcome::Rated) << guarded.why;
    ASSERT_EQ(empty.outcome, RatingOutcome::Rated) << empty.why;
    EXPECT_GT(guarded.rating.score, empty.rating.score);
    EXPECT_LT(guarded.rating.hardest_success, empty.rating.hardest_success);
}

// The route as written for --route: comment lines between the moves, and played back
// exactly (no timing error, the route's own seed) it wins without a life lost.
TEST(Rating, TheWrittenRouteWinsWhenPlayedBackExactly) {
    for (const char* level : {kGuardedFloor, kNarrowLedge}) {
        testing::MemoryPlatform platform;
        platform.files["lvl2.txt"] = level;
        RouteOptions options;
        options.seed = 7;
        const RatingResult r = rate_level(platform, kLevel, options);
        ASSERT_EQ(r.outcome, RatingOutcome::Rated) << r.why;
        std::ostringstream text;
        write_route_script(text, r.rating.route);
        const std::string script_text = text.str();
        EXPECT_EQ(script_text.rfind("# seed 7\n", 0), 0u) << script_text;
        std::size_t rests = 0;
        for (std::size_t at = script_text.find("# rest\n"); at != std::string::npos;
             at = script_text.find("# rest\n", at + 1))
            ++rests;
        EXPECT_EQ(rests, r.rating.route.moves.size());

        std::string error;
        const auto script = parse_input_script(script_text, error);
        ASSERT_TRUE(script) << error;
        Game game(platform, options.seed);
        ASSERT_TRUE(start_headless(game, kLevel, error)) << error;
        const Integer lives = game.form.lives;
        const SimResult played = run_ticks(game, *script, r.rating.ticks + 1, nullptr);
        EXPECT_EQ(played.outcome, Outcome::Complete);
        EXPECT_EQ(played.ticks, r.rating.ticks);
        EXPECT_EQ(played.lives, lives);
        EXPECT_FALSE(game.form.died_in_level);
    }
}

TEST(Rating, GivesUpWithAReasonOnALevelThatCannotBeBuilt) {
    testing::MemoryPlatform platform;  // no level file at all
    const RatingResult r = rate_level(platform, kLevel, RouteOptions{});
    EXPECT_EQ(r.outcome, RatingOutcome::GaveUp);
    EXPECT_NE(r.why.find("cannot be built"), std::string::npos) << r.why;
}

// The ordinary solver waits too: in the crawl tunnel it stands at the mouth for
// hundreds of ticks while the guard walks off, then follows it through. (Without waits
// the search filled its four million states here and gave up.)
TEST(SolverWaits, ThroughACrawlTunnelBehindATallGuard) {
    testing::MemoryPlatform platform;
    platform.files["lvl2.txt"] = kCrawlTunnel;
    SolverOptions options;
    options.seed = 1;
    options.time_limit = 600;  // a few seconds in an optimised build; more under the sanitizers
    const SolveResult result = solve_level(platform, kLevel, options);
    ASSERT_EQ(result.outcome, SolveOutcome::Solved) << result.why;
    std::int64_t standing = 0;
    for (const InputRun& run : result.runs)
        if (run.keys == HeldKeys{}) standing += run.ticks;
    EXPECT_GE(standing, 128) << "the way through needs a long wait";
}

}  // namespace
}  // namespace zorblax
