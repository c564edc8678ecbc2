// Rating for a kind of player: each profile's reaction time has the median measured for
// people, a person goes a reaction after the cue (and the cue is named so that the go
// comes when the route meant it), a casual player never finds a level easier than a
// skilled one, and without a profile the ratings stay as shipped.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <random>
#include <sstream>

#include "game/tick_rate.h"
#include "play/dir_platform.h"
#include "play/memory_platform.h"
#include "play/sim_run.h"
#include "rate/found_move.h"
#include "rate/level_rating.h"
#include "rate/player_profile.h"
#include "rate/rest.h"
#include "rate/route_score.h"
#include "rate_fixture.h"

namespace zorblax {
namespace {

// A floor to stand on, and across a gap a long one with a guard that takes about 1200
// ticks to walk there and back.
constexpr const char* kFarGuard =
    "1500;2400;3;300;2400;300;600;0;3000;3000;200;4200;3000;6000;200;0;x;false;x;false;x;true;";

constexpr double kMsPerTick = 1000.0 / kTicksPerSecond;
// Seconds a rating here may take: far more than any needs, so that a busy machine (the
// rater hurries by the clock near its limit) never changes the figures compared.
constexpr double kUnhurried = 3600;

TimingModel profiled(const PlayerProfile& profile) {
    TimingModel model;
    apply_player_profile(profile, model);
    return model;
}

RatingResult rate(const char* level, const TimingModel& model) {
    MemoryPlatform platform;
    platform.files["lvl2.txt"] = level;
    RouteOptions options;
    options.model = model;
    options.time_limit = kUnhurried;
    return rate_level(platform, kLevel, options);
}

// Many draws of each profile's reaction: the median is the profile's (in milliseconds,
// so the ticks are the game's), and a sixth of the draws come below one spread under it.
TEST(PlayerProfile, ReactionTimesHaveTheProfilesMedianAndSpread) {
    constexpr int kDraws = 20001;
    for (const PlayerProfile& profile : kPlayerProfiles) {
        const TimingModel model = profiled(profile);
        ASSERT_TRUE(model.reaction) << profile.name;
        std::mt19937_64 chance(7);
        std::vector<double> ms(kDraws);
        for (double& m : ms) m = draw_reaction_ticks(*model.reaction, chance) * kMsPerTick;
        std::nth_element(ms.begin(), ms.begin() + kDraws / 2, ms.end());
        EXPECT_NEAR(ms[kDraws / 2], profile.reaction_median_ms, 0.01 * profile.reaction_median_ms) << profile.name;
        const double one_spread_under = profile.reaction_median_ms * std::exp(-profile.reaction_log_spread);
        const auto under = std::count_if(ms.begin(), ms.end(), [&](double m) { return m < one_spread_under; });
        EXPECT_NEAR(static_cast<double>(under) / kDraws, 0.1587, 0.015) << profile.name;
        EXPECT_NEAR(model.sigma * kMsPerTick, profile.timing_error_ms, 1e-9) << profile.name;
    }
}

// A run and a jump over the guard that walks towards the player, after a wait shorter
// than a reaction and after one longer. A machine goes on the tick the guard is where
// the move needs it. A person who goes a reaction after seeing the guard there is late
// and meets the guard; a person who watches for the guard a median reaction earlier (as
// the move names it for a profile) goes when the machine does.
TEST(PlayerProfile, APersonGoesAReactionAfterTheCue) {
    const HeldKeys run{false, true, false}, jump{false, false, true};
    struct Case {
        std::int32_t wait, run_ticks, pause_ticks;
    };
    for (const Case c : {Case{0, 32, 16}, Case{32, 32, 8}}) {
        MemoryPlatform platform;
        std::int32_t rest_tick = 0;
        const Game rest = settled_at_start(platform, kGuardedFloor, rest_tick);
        std::vector<InputRun> runs = {{c.run_ticks, run}, {c.pause_ticks, {}}, {16, jump}, {96, {}}, {15, run}};
        if (c.wait > 0) runs.insert(runs.begin(), {c.wait, {}});
        TimingModel machine;
        machine.sigma = 0;  // (no key errors: only the reaction moves the go)
        TimingModel person = profiled(kPlayerProfiles[0]);
        person.sigma = 0;
        const std::optional<FoundMove> for_machine = build_move(rest, rest_tick, runs, machine.cue_lead_ticks());
        const std::optional<FoundMove> for_person = build_move(rest, rest_tick, runs, person.cue_lead_ticks());
        ASSERT_TRUE(for_machine && for_person) << "wait " << c.wait;
        ASSERT_TRUE(for_machine->move.condition && for_person->move.condition) << "wait " << c.wait;
        ASSERT_TRUE(for_machine->move.finishes) << "wait " << c.wait;

        const GuardDraws draws(rest, 200, 5);
        const MoveOdds exact = try_move(draws, for_machine->move, machine, 1);
        const MoveOdds late = try_move(draws, for_machine->move, person, 1);
        const MoveOdds cued = try_move(draws, for_person->move, person, 1);
        EXPECT_GT(exact.successes, exact.trials / 2) << "wait " << c.wait;
        EXPECT_LT(late.successes, exact.successes / 2) << "wait " << c.wait;
        EXPECT_GT(late.lives_lost, exact.lives_lost) << "wait " << c.wait;
        EXPECT_GE(cued.successes, exact.successes - exact.trials / 20) << "wait " << c.wait;
    }
}

// Standing at a rest costs time, never a life: with little butter time left, a person
// waiting for a guard gives up while there is time for the move, where the model without
// a reaction waits on past the end of the butter time (and loses a life) when the guard
// comes late.
TEST(PlayerProfile, AWaitForAGuardNeverCostsALife) {
    MemoryPlatform platform;
    std::int32_t rest_tick = 0;
    const Game rest = settled_at_start(platform, kFarGuard, rest_tick);
    std::optional<FoundMove> built = build_move(rest, rest_tick, {{4, {false, false, true}}}, 0);  // a hop
    ASSERT_TRUE(built);
    Move move = built->move;
    move.condition = GuardCondition{2, true, 4300};  // near the far end of its walk, heading back
    move.from_butter_time = 300;
    const GuardDraws draws(rest, 16, 1);
    EXPECT_GT(try_move(draws, move, TimingModel{}, 1).lives_lost, 0);
    for (const PlayerProfile& profile : kPlayerProfiles) {
        const MoveOdds odds = try_move(draws, move, profiled(profile), 1);
        EXPECT_EQ(odds.lives_lost, 0) << profile.name;
        EXPECT_GT(odds.successes, 0) << profile.name;  // (a guard seen in time)
    }
}

// On a small level with a guard to pass, the casual player's rating is not the easier:
// no lower score, no likelier hardest move.
TEST(PlayerProfile, ACasualPlayerNeverFindsALevelEasierThanASkilledOne) {
    const RatingResult skilled = rate(kGuardedFloor, profiled(*find_player_profile("skilled")));
    const RatingResult casual = rate(kGuardedFloor, profiled(*find_player_profile("casual")));
    ASSERT_EQ(skilled.outcome, RatingOutcome::Rated) << skilled.why;
    ASSERT_EQ(casual.outcome, RatingOutcome::Rated) << casual.why;
    EXPECT_GE(casual.rating.score, skilled.rating.score);
    EXPECT_LE(casual.rating.hardest_success, skilled.rating.hardest_success);
}

// A route the rater wrote for a profile, scored under the same profile, gives the same
// figures: the moves read back wait for the same cues.
TEST(PlayerProfile, TheRatersOwnRouteScoresTheSameUnderAProfile) {
    MemoryPlatform platform;
    platform.files["lvl2.txt"] = kGuardedFloor;
    RouteOptions options;
    options.model = profiled(*find_player_profile("casual"));
    options.time_limit = kUnhurried;
    const RatingResult rated = rate_level(platform, kLevel, options);
    ASSERT_EQ(rated.outcome, RatingOutcome::Rated) << rated.why;
    ASSERT_TRUE(std::any_of(rated.rating.route.moves.begin(), rated.rating.route.moves.end(),
                            [](const Move& m) { return m.condition.has_value(); }));
    std::ostringstream route;
    write_route_script(route, rated.rating.route);
    const ScoreResult scored = score_route(platform, kLevel, route.str(), options.model);
    ASSERT_EQ(scored.outcome, ScoreOutcome::Scored) << scored.why << "\n" << route.str();
    std::ostringstream rater_line, score_line;
    write_rating_line(rater_line, rated.rating);
    write_rating_line(score_line, scored.rating);
    EXPECT_EQ(score_line.str(), rater_line.str()) << route.str();
}

// Without a profile the rating is the model the shipped levels were rated with, to the
// last digit, on a quickly rated level whose route waits for guards three times.
TEST(PlayerProfile, WithoutAProfileTheShippedRatingsStand) {
    constexpr Integer kShippedLevel = 30;
    std::ifstream ratings(std::string(ZORBLAX_DATA_DIR) + "/ratings.jsonl");
    ASSERT_TRUE(ratings) << "no data/ratings.jsonl";
    std::string shipped;
    for (std::string line; shipped.empty() && std::getline(ratings, line);)
        if (line.rfind("{\"level\": " + std::to_string(kShippedLevel) + ", \"ticks\"", 0) == 0) shipped = line + "\n";
    ASSERT_FALSE(shipped.empty()) << "no rating of level " << kShippedLevel;
    DirPlatform platform(ZORBLAX_DATA_DIR);
    RouteOptions options;
    options.time_limit = kUnhurried;
    const RatingResult r = rate_level(platform, kShippedLevel, options);
    ASSERT_EQ(r.outcome, RatingOutcome::Rated) << r.why;
    EXPECT_TRUE(std::any_of(r.rating.route.moves.begin(), r.rating.route.moves.end(),
                            [](const Move& m) { return m.condition.has_value(); }));
    std::ostringstream line;
    write_rating_line(line, r.rating);
    EXPECT_EQ(line.str(), shipped);
}

}  // namespace
}  // namespace zorblax
