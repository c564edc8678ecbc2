/*
 * Turns a level into a RateResult. rateLevel writes the level to an in-memory platform, has
 * rate_level rate it there and, if that succeeds, hands the same platform to replayRoute, which
 * plays the route's keys through the game again to record positions. RateRunner wraps this in a
 * job that works on its own copy, tags the result with the caller's revision and passes it on
 * through the finished signal.
 */
#include "edit/rate_runner.h"

#include <algorithm>
#include <sstream>

#include "game/tick.h"
#include "level/level_writer.h"
#include "play/memory_platform.h"
#include "play/sim_run.h"

namespace zorblax::edit {

namespace {

// Plays the route's keys exactly, from its seed, noting where the player stands each tick
// and which move the tick belongs to.
std::shared_ptr<RatedRoute> replayRoute(Platform& platform, Integer number, const LevelRating& rating) {
    auto route = std::make_shared<RatedRoute>();
    for (const MoveOdds& odds : rating.odds) route->success.push_back(odds.success());
    // The first of equal minima wins: chances 0.9, 0.4, 0.4 give hardest 1. With no moves it stays
    // -1.
    if (!route->success.empty())
        route->hardest =
            static_cast<int>(std::min_element(route->success.begin(), route->success.end()) - route->success.begin());
    Game game(platform, rating.route.seed);
    std::string error;
    // A failed start leaves positions empty although success and hardest are already filled in.
    if (!start_headless(game, number, error)) return route;

    InputScript script;
    std::vector<std::int64_t> moveEnds;  // the tick each move ends at
    std::int64_t at = 0;
    for (const InputRun& run : rating.route.lead_in_runs()) script.runs.push_back(run), at += run.ticks;
    const std::int64_t leadIn = at;
    for (const std::vector<InputRun>& move : rating.route.runs_per_move()) {
        for (const InputRun& run : move) script.runs.push_back(run), at += run.ticks;
        moveEnds.push_back(at);
    }
    InputScript::Cursor keys(script);
    Form1& f = game.form;
    std::size_t move = 0;
    // t must not fall from one call to the next, because move only advances. With a lead-in of 10
    // ticks and moves of 30 and 20, moveEnds is 40, 60: t 9 gives -1, 10 and 39 give 0, 40 gives
    // 1.
    const auto moveOf = [&](std::int64_t t) {
        while (move < moveEnds.size() && t >= moveEnds[move]) ++move;
        if (t < leadIn || moveEnds.empty()) return -1;
        return static_cast<int>(std::min(move, moveEnds.size() - 1));
    };
    // The place before any tick, so positions[t + 1] is where tick t left the player.
    route->positions.push_back({f.pos_x, f.pos_y});
    route->moveAt.push_back(moveOf(0));
    for (std::int64_t t = 0; t < at; ++t) {
        hold_keys(f, keys.next());
        tick(game);
        // the tick that touches the exit puts the player back at the start's x: no part of the route
        if (level_complete(f)) break;
        route->positions.push_back({f.pos_x, f.pos_y});
        route->moveAt.push_back(moveOf(t));
    }
    return route;
}

}  // namespace

RateResult rateLevel(const LevelData& level, int number, quint64 revision, const RouteOptions& options) {
    const auto levelNumber = static_cast<Integer>(number);
    MemoryPlatform platform;  // the one level file the rating reads
    platform.files[level_file_name(levelNumber)] = write_level(level);
    const RatingResult rated = rate_level(platform, levelNumber, options);
    RateResult result;
    result.revision = revision;
    result.outcome = rated.outcome;
    result.why = QString::fromStdString(rated.why);
    result.seconds = rated.seconds;
    // Any other outcome leaves the rating and its line at their defaults and the route null.
    if (rated.outcome != RatingOutcome::Rated) return result;
    result.rating = rated.rating;
    std::ostringstream line;
    write_rating_line(line, rated.rating);
    result.ratingLine = line.str();
    result.route = replayRoute(platform, levelNumber, rated.rating);
    return result;
}

RateRunner::RateRunner(QObject* parent)
    : QObject(parent), job_([this](const RateResult& result) { emit finished(result); }) {}

RateRunner::~RateRunner() = default;

void RateRunner::start(const LevelData& level, int number, quint64 revision, double timeLimitSeconds) {
    // The level is captured by value, so later edits to the caller's cannot reach the job.
    job_.start([level, number, revision, timeLimitSeconds](const std::atomic<bool>& cancel) {
        RouteOptions options;
        options.time_limit = timeLimitSeconds;
        options.cancel = &cancel;
        return rateLevel(level, number, revision, options);
    });
}

}  // namespace zorblax::edit
