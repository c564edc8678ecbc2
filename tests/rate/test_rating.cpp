// The rating of a level for a person, on small levels whose answers are plain: a flat
// run is sure, a narrow ledge is harder than a wide one, a guard makes a level harder,
// and the route written out wins when played back exactly.

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <sstream>
#include <thread>

#include "play/dir_platform.h"
#include "play/memory_platform.h"
#include "play/sim_run.h"
#include "rate/level_rating.h"
#include "rate/move_polish.h"
#include "rate/move_repertoire.h"
#include "rate/rest.h"
#include "rate/route_score.h"
#include "rate/score_tier.h"
#include "rate_fixture.h"

namespace zorblax {
namespace {

// start; boxes (box 0 the exit); melons; guard flags
constexpr const char* kFlatRun = "600;2000;2;5000;2700;400;300;0;3000;6000;200;0;x;false;x;false;";
// A melon on a ledge across a gap, the exit back at the start: the player must land on
// the ledge, one tile (300 twips) wider than the player or wide, and jump back.
constexpr const char* kNarrowLedge =
    "1500;2400;3;300;2400;300;600;0;3000;3000;200;4200;3000;870;200;1;4530;2690;x;false;x;false;x;false;";
constexpr const char* kWideLedge =
    "1500;2400;3;300;2400;300;600;0;3000;3000;200;4200;3000;3000;200;1;5595;2690;x;false;x;false;x;false;";
// A floor to run along to the exit without the guard of kGuardedFloor.
constexpr const char* kEmptyFloor = "300;2000;2;7400;2700;400;300;0;3000;8000;200;0;x;false;x;false;";

RatingResult rate(const char* level, std::uint64_t seed = 1) {
    MemoryPlatform platform;
    platform.files["lvl2.txt"] = level;
    RouteOptions options;
    options.seed = seed;
    options.model.seed = seed;
    options.time_limit = 60;
    return rate_level(platform, kLevel, options);
}

// The player standing still at the start of `level`, as a try of a move begins.
Game at_start(MemoryPlatform& platform, const char* level) {
    std::int32_t ticks = 0;
    return settled_at_start(platform, level, ticks);
}

Move move_from(const Game& game, std::vector<InputRun> keys, const PlayerState& to) {
    Move move;
    move.from = capture_player(game.form);
    move.from_butter_time = game.form.butter_time;
    move.keys = std::move(keys);
    move.to = to;
    return move;
}

// A jump straight up is in the air for about 120 ticks after a short press: landing
// back where it began is a success, however long the flight after the keys.
TEST(TimingModel, AJumpThatLandsLongAfterItsKeysSucceeds) {
    MemoryPlatform platform;
    const Game game = at_start(platform, kFlatRun);
    const Move hop = move_from(game, {{4, HeldKeys{false, false, true}}}, capture_player(game.form));
    TimingModel exact;
    exact.sigma = 0;
    exact.trials = 8;
    const MoveOdds odds = try_move(GuardDraws(game, exact.trials, 1), hop, exact, 1);
    EXPECT_EQ(odds.successes, odds.trials);
}

// The repertoire finds a way onto the wide ledge with its melon, which wins when played
// exactly; a version of it spoilt by letting go early is mended by polishing.
TEST(Repertoire, FindsAWayOntoAWideLedgeAndPolishMendsASpoiltOne) {
    MemoryPlatform platform;
    const Game game = at_start(platform, kWideLedge);
    const std::vector<RepertoireMove> moves = repertoire_moves(game);
    const auto onto = std::find_if(moves.begin(), moves.end(), [&](const RepertoireMove& m) {
        return !m.finishes && m.end.melons_taken.count() == 1 && m.end.pos_x > 4200;
    });
    ASSERT_NE(onto, moves.end()) << moves.size() << " places reached, none on the ledge";
    const Move found = move_from(game, onto->keys, onto->end);
    TimingModel exact;
    exact.sigma = 0;
    exact.trials = 8;
    const MoveOdds sure = try_move(GuardDraws(game, exact.trials, 1), found, exact, 1);
    EXPECT_EQ(sure.successes, sure.trials);

    Move spoilt = found;
    spoilt.keys.back().ticks = std::max<std::int64_t>(1, spoilt.keys.back().ticks - 12);
    TimingModel model;
    model.trials = 64;
    const GuardDraws draws(game, model.trials, 1);
    const MoveOdds bad = try_move(draws, spoilt, model, 1);
    MoveOdds mended;
    polish_move(draws, spoilt, model, 1, mended, nullptr, 200);
    EXPECT_GT(mended.successes, bad.successes + model.trials / 4) << bad.successes << " before";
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

// A route read back from the rater's own --route file is the same moves: scored, it
// gives the rater's own figures to the last digit, guards and wait included.
TEST(RouteScore, TheRatersOwnRouteScoresTheRatersOwnFigures) {
    for (const char* level : {kGuardedFloor, kNarrowLedge}) {
        MemoryPlatform platform;
        platform.files["lvl2.txt"] = level;
        RouteOptions options;
        options.seed = 7;
        options.model.seed = 7;
        const RatingResult rated = rate_level(platform, kLevel, options);
        ASSERT_EQ(rated.outcome, RatingOutcome::Rated) << rated.why;
        std::ostringstream route;
        write_route_script(route, rated.rating.route);

        const ScoreResult scored = score_route(platform, kLevel, route.str(), options.model);
        ASSERT_EQ(scored.outcome, ScoreOutcome::Scored) << scored.why << "\n" << route.str();
        std::ostringstream rater_line, score_line;
        write_rating_line(rater_line, rated.rating);
        write_rating_line(score_line, scored.rating);
        EXPECT_EQ(score_line.str(), rater_line.str()) << route.str();
        ASSERT_EQ(scored.rating.odds.size(), rated.rating.odds.size());
        for (std::size_t i = 0; i < scored.rating.odds.size(); ++i) {
            EXPECT_EQ(scored.rating.odds[i].successes, rated.rating.odds[i].successes) << "move " << i + 1;
            EXPECT_EQ(scored.rating.odds[i].lives_lost, rated.rating.odds[i].lives_lost) << "move " << i + 1;
        }
    }
}

// A person's route, written by hand: the rest line may sit anywhere in the ticks
// without keys, and a second rest with no move is more waiting. The same keys score
// the same, however the idle ticks are split around the rest lines.
TEST(RouteScore, IdleTicksCountTheSameOnEitherSideOfARest) {
    MemoryPlatform platform;
    platform.files["lvl2.txt"] = kFlatRun;
    const TimingModel model;
    const char* routes[] = {
        "# seed 1\n100 -\n# rest\n90 R\n",
        "# seed 1\n# rest\n100 -\n90 R\n",
        "# seed 1\n40 -\n# rest\n60 -\n# rest\n90 R\n",
    };
    std::string first;
    for (const char* route : routes) {
        const ScoreResult scored = score_route(platform, kLevel, route, model);
        ASSERT_EQ(scored.outcome, ScoreOutcome::Scored) << scored.why << "\n" << route;
        EXPECT_EQ(scored.rating.route.moves.size(), 1u) << route;
        std::ostringstream line;
        write_rating_line(line, scored.rating);
        if (first.empty()) first = line.str();
        EXPECT_EQ(line.str(), first) << route;
    }
}

// A route that does not win is refused with the reason, not rated as if it did.
TEST(RouteScore, ARouteThatDoesNotWinIsRefusedWithItsReason) {
    struct Case {
        const char* level;
        const char* route;
        const char* says;
    };
    const Case cases[] = {
        // stops short of the exit
        {kFlatRun, "# seed 1\n100 -\n# rest\n20 R\n20 L\n100 -\n", "does not finish the level"},
        // runs into the guard that walks the floor
        {kGuardedFloor, "# seed 1\n100 -\n# rest\n200 R\n", "loses a life"},
        // the second move's keys come while the player still slides from the first
        {kFlatRun, "# seed 1\n100 -\n# rest\n20 R\n# rest\n60 R\n", "before the player comes to a stand"},
        // a wait longer than the butter time
        {kFlatRun, "# seed 1\n100 -\n# rest\n20000 -\n90 R\n", "butter time"},
    };
    for (const Case& c : cases) {
        MemoryPlatform platform;
        platform.files["lvl2.txt"] = c.level;
        const ScoreResult scored = score_route(platform, kLevel, c.route, TimingModel{});
        EXPECT_EQ(scored.outcome, ScoreOutcome::DoesNotWin) << c.route;
        EXPECT_NE(scored.why.find(c.says), std::string::npos) << c.route << "\n" << scored.why;
    }
}

// A file that is not a route is refused with a message that says where and why.
TEST(RouteScore, AMalformedRouteIsRefusedWithAMessage) {
    struct Case {
        const char* route;
        const char* says;
    };
    const Case cases[] = {
        {"", "begins with a line \"# seed S\""},
        {"30 -\n# rest\n90 R\n", "line 1: a route begins with a line \"# seed S\""},
        {"# seed many\n# rest\n90 R\n", "line 1:"},
        {"# seed 1\n# rest\n90 X\n", "line 3: the keys \"X\""},
        {"# seed 1\n# rest\n-5 R\n", "line 3: the tick count"},
        {"# seed 1\n30 -\n90 R\n", "no \"# rest\" line"},
        {"# seed 1\n100 -\n# rest\n40 -\n", "no move"},
        {"# seed 1\n30 R\n# rest\n90 R\n", "keys before the first \"# rest\""},
        {"# seed 1\n# rest here\n90 R\n", "line 2: \"# rest\" takes nothing after it"},
    };
    for (const Case& c : cases) {
        MemoryPlatform platform;
        platform.files["lvl2.txt"] = kFlatRun;
        const ScoreResult scored = score_route(platform, kLevel, c.route, TimingModel{});
        EXPECT_EQ(scored.outcome, ScoreOutcome::Malformed) << c.route;
        EXPECT_NE(scored.why.find(c.says), std::string::npos) << c.route << "\n" << scored.why;
    }
}

// The route as written for --route: comment lines between the moves, and played back
// exactly (no timing error, the route's own seed) it wins without a life lost.
TEST(Rating, TheWrittenRouteWinsWhenPlayedBackExactly) {
    for (const char* level : {kGuardedFloor, kNarrowLedge}) {
        MemoryPlatform platform;
        platform.files["lvl2.txt"] = level;
        RouteOptions options;
        options.seed = 7;
        const RatingResult r = rate_level(platform, kLevel, options);
        ASSERT_EQ(r.outcome, RatingOutcome::Rated) << r.why;
        std::ostringstream text;
        write_route_script(text, r.rating.route);
        const std::string script_text = text.str();
        // (the route is made in the game of its own seed, whatever seed the figures use)
        EXPECT_EQ(script_text.rfind("# seed " + std::to_string(kRouteSeed) + "\n", 0), 0u) << script_text;
        std::size_t rests = 0;
        for (std::size_t at = script_text.find("# rest\n"); at != std::string::npos;
             at = script_text.find("# rest\n", at + 1))
            ++rests;
        EXPECT_EQ(rests, r.rating.route.moves.size());

        std::string error;
        const auto script = parse_input_script(script_text, error);
        ASSERT_TRUE(script) << error;
        Game game(platform, r.rating.route.seed);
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
    MemoryPlatform platform;  // no level file at all
    const RatingResult r = rate_level(platform, kLevel, RouteOptions{});
    EXPECT_EQ(r.outcome, RatingOutcome::GaveUp);
    EXPECT_NE(r.why.find("cannot be built"), std::string::npos) << r.why;
}

// A cancel set while a long rating runs (the last shipped level takes far longer than the
// moment given here) stops it with that outcome, not with the time limit's.
TEST(Rating, StopsWhenCancelledFromAnotherThread) {
    DirPlatform platform(ZORBLAX_DATA_DIR);
    std::atomic<bool> cancel{false};
    RouteOptions options;
    options.cancel = &cancel;
    std::thread canceller([&cancel] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        cancel = true;
    });
    const RatingResult r = rate_level(platform, 80, options);
    canceller.join();
    EXPECT_EQ(r.outcome, RatingOutcome::Cancelled) << r.why;
}

// Each shipped level's own rating puts it in the tier its number gives it.
TEST(ScoreTier, TheShippedLevelsFallInTheirOwnTiers) {
    std::ifstream ratings(std::string(ZORBLAX_DATA_DIR) + "/ratings.jsonl");
    ASSERT_TRUE(ratings) << "no data/ratings.jsonl";
    const auto number = [](const std::string& line, const std::string& key) {
        const std::size_t at = line.find("\"" + key + "\": ");
        return at == std::string::npos ? -1.0 : std::stod(line.substr(at + key.size() + 4));
    };
    int levels = 0;
    for (std::string line; std::getline(ratings, line);) {
        if (line.find("\"profile\"") != std::string::npos) continue;  // the tiers' bounds are the default model's
        const int level = static_cast<int>(number(line, "level"));
        const ScoreTier shipped = level <= 24   ? ScoreTier::Easy
                                  : level <= 49 ? ScoreTier::Hard
                                  : level <= 74 ? ScoreTier::Insane
                                                : ScoreTier::GiveUpNow;
        EXPECT_EQ(score_tier(number(line, "score"), number(line, "hardest_success"), number(line, "expected_lives")),
                  shipped)
            << line;
        ++levels;
    }
    EXPECT_EQ(levels, 80);
}

TEST(ScoreTier, AnUnfairLevelIsNeverEasy) {
    struct Case {
        double score, hardest, lives;
        ScoreTier tier;
    };
    for (const Case& c :
         {Case{0.5, 0.95, 0.0, ScoreTier::Easy}, Case{0.5, 0.7, 0.0, ScoreTier::Hard},
          Case{0.5, 0.95, 0.6, ScoreTier::Hard}, Case{kEasyScoreBelow, 1.0, 0.0, ScoreTier::Hard},
          Case{kHardScoreBelow, 1.0, 0.0, ScoreTier::Insane}, Case{kInsaneScoreBelow, 1.0, 0.0, ScoreTier::GiveUpNow}})
        EXPECT_EQ(score_tier(c.score, c.hardest, c.lives), c.tier) << c.score << " " << c.hardest << " " << c.lives;
}

}  // namespace
}  // namespace zorblax
