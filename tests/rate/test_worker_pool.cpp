// Work shared out among threads must give the rating it gives on one: every piece done
// once, each by the same thread every time, failures passed back to the caller, and a
// move's odds the same however many threads try it.

#include <gtest/gtest.h>

#include <mutex>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "play/memory_platform.h"
#include "play/sim_run.h"
#include "rate/counted_tries.h"
#include "rate/level_rating.h"
#include "rate/rest.h"
#include "rate/worker_pool.h"
#include "rate_fixture.h"

namespace zorblax {
namespace {

TEST(WorkerPool, EachPieceOnceAndAlwaysByTheSameWorker) {
    constexpr unsigned kPieces = 17;
    for (const unsigned threads : {1u, 2u, 3u, 5u}) {
        WorkerPool pool(threads);
        EXPECT_EQ(pool.threads(), threads);
        std::vector<std::vector<unsigned>> rounds;
        for (int round = 0; round < 2; ++round) {
            std::vector<unsigned> by(kPieces, 0), times(kPieces, 0);
            std::mutex lock;
            run_shared(&pool, [&](unsigned worker, unsigned workers) {
                EXPECT_EQ(workers, threads);
                for (unsigned k = worker; k < kPieces; k += workers) {
                    const std::lock_guard hold(lock);
                    by[k] = worker;
                    ++times[k];
                }
            });
            EXPECT_EQ(times, std::vector<unsigned>(kPieces, 1)) << threads << " threads";
            rounds.push_back(by);
        }
        EXPECT_EQ(rounds[0], rounds[1]) << threads << " threads";
    }
}

TEST(WorkerPool, AFailingJobIsThrownToTheCallerAndThePoolGoesOn) {
    WorkerPool pool(3);
    EXPECT_THROW(pool.run_on_all([](unsigned worker) {
        if (worker == 2) throw std::runtime_error("piece failed");
    }),
                 std::runtime_error);
    std::atomic<int> ran = 0;
    pool.run_on_all([&](unsigned) { ++ran; });
    EXPECT_EQ(ran, 3);
}

// Failures told in any order, as threads finish their tries: the tries that count are
// those up to the first by which the target is out of reach, counted in index order.
TEST(CountedTries, ExactlyTheTriesOneThreadPlays) {
    struct Case {
        int tries, to_beat;
        std::vector<int> failures;  // in the order they are told
        int first_not_counted;
    };
    const Case cases[] = {
        {10, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 10},  // no target: every try
        {10, 11, {}, 1},                              // out of reach at once: one thread plays one try
        {10, 7, {9, 8, 2}, 10},                       // three failures leave 7 of 10 in reach
        {10, 7, {9, 8, 2, 5}, 10},                    // the fourth in index order is the last try
        {10, 7, {9, 8, 2, 5, 1}, 9},                  // ... until one more comes before it
        {10, 10, {6, 3}, 4},                          // every try wanted: the first failure ends them
    };
    for (const Case& c : cases) {
        CountedTries counted(c.tries, c.to_beat);
        for (const int j : c.failures) counted.failed(j);
        int first = 0;
        while (first < c.tries && counted.counts(first)) ++first;
        EXPECT_EQ(first, c.first_not_counted) << c.tries << " tries, " << c.to_beat << " to beat";
    }
}

// The tries that stop early once a move cannot beat another are the hardest part to
// share: the odds must be those of the same tries, in order, on one thread or three.
TEST(TryMove, TheSameOddsOnAnyNumberOfThreads) {
    MemoryPlatform platform;
    platform.files["lvl2.txt"] = kGuardedFloor;
    Game game(platform, 1);
    std::string error;
    ASSERT_TRUE(start_headless(game, kLevel, error)) << error;
    std::int32_t ticks = 0;
    ASSERT_TRUE(settle(game, 256, ticks));
    Move run;
    run.from = capture_player(game.form);
    run.from_butter_time = game.form.butter_time;
    run.keys = {{400, HeldKeys{false, true, false}}};
    run.finishes = true;
    TimingModel model;
    model.trials = 48;
    WorkerPool pool(3);
    const GuardDraws alone(game, model.trials, 7);
    const GuardDraws shared(game, model.trials, 7, &pool);
    const MoveOdds all = try_move(alone, run, model, 1);
    ASSERT_GT(all.successes, 0);
    ASSERT_LT(all.successes, all.trials) << "the guard never met: nothing to stop early on";
    for (const int to_beat : {0, 1, all.successes, all.successes + 1, model.trials, model.trials + 1}) {
        const MoveOdds one = try_move(alone, run, model, 1, to_beat);
        const MoveOdds three = try_move(shared, run, model, 1, to_beat);
        EXPECT_EQ(std::tie(one.trials, one.successes, one.lives_lost),
                  std::tie(three.trials, three.successes, three.lives_lost))
            << "to beat " << to_beat;
    }
}

TEST(Rating, TheSameOnOneThreadAndOnTwo) {
    std::vector<std::string> lines;
    for (const unsigned threads : {1u, 2u}) {
        MemoryPlatform platform;
        platform.files["lvl2.txt"] = kGuardedFloor;
        RouteOptions options;
        options.threads = threads;
        const RatingResult r = rate_level(platform, kLevel, options);
        ASSERT_EQ(r.outcome, RatingOutcome::Rated) << r.why;
        std::ostringstream line;
        write_rating_line(line, r.rating);
        write_route_script(line, r.rating.route);
        lines.push_back(line.str());
    }
    EXPECT_EQ(lines[0], lines[1]);
}

}  // namespace
}  // namespace zorblax
