#include "rate/level_rating.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ostream>

#include "play/sim_run.h"

namespace zorblax {

namespace {
constexpr double kTicksPerScorePoint = 1000;

void put_number(std::ostream& out, double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.4g", v);
    out << text;
}
}  // namespace

double difficulty_score(std::int32_t ticks, double expected_failures, double expected_lives) {
    return expected_failures + expected_lives + ticks / kTicksPerScorePoint;
}

RatingResult rate_level(Platform& platform, Integer level, const RouteOptions& options) {
    const auto began = std::chrono::steady_clock::now();
    RatingResult result;
    auto seconds = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count(); };
    // The route is looked for on draws of its own, the same whatever the seed: the seed
    // picks only the draws the route's figures come from, so that a rating does not hang
    // on which route one draw's luck happened to favour.
    RouteOptions search = options;
    search.seed = kRouteSeed;
    search.model.seed = kRouteSeed;
    const RouteResult found = find_easiest_route(platform, level, search);
    const auto cancelled = [&] { return options.cancel && options.cancel->load(); };
    if (found.outcome != RouteOutcome::Found) {
        if (found.outcome == RouteOutcome::Cancelled) result.outcome = RatingOutcome::Cancelled;
        result.why = found.why;
        result.seconds = seconds();
        return result;
    }
    Game start(platform, found.route.seed);
    std::string error;
    if (!start_headless(start, level, error)) {
        result.why = "the level cannot be built: " + error;
        return result;
    }
    WorkerPool pool(threads_of(options));
    result.rating = rate_route(start, level, found.route, options.model, options.cancel, &pool);
    if (cancelled()) {
        result.outcome = RatingOutcome::Cancelled;
        result.why = "cancelled";
        result.seconds = seconds();
        return result;
    }
    result.outcome = RatingOutcome::Rated;
    result.seconds = seconds();
    return result;
}

LevelRating rate_route(const Game& start, Integer level, const Route& route, const TimingModel& model,
                       const std::atomic<bool>* cancel, WorkerPool* pool) {
    LevelRating r;
    r.level = level;
    r.route = route;
    r.ticks = route.ticks();
    r.hardest_success = 1;
    r.route_success = 1;
    // (other draws of the guards than the search's, so the figures are not the luck
    // that chose the route)
    const GuardDraws draws(start, model.trials, model.seed + 1, pool);
    std::uint64_t salt = 0x5EED;
    for (const Move& move : route.moves) {
        if (cancel && cancel->load()) break;  // the caller throws the figures away
        r.longest_move = std::max(r.longest_move, move.key_ticks() + move.settle);
        const MoveOdds odds = try_move(draws, move, model, ++salt);
        r.odds.push_back(odds);
        r.hardest_success = std::min(r.hardest_success, odds.success());
        r.route_success *= odds.success();
        r.expected_lives += odds.expected_lives();
        r.expected_failures += odds.expected_failures();
    }
    r.score = difficulty_score(r.ticks, r.expected_failures, r.expected_lives);
    return r;
}

void write_rating_line(std::ostream& out, const LevelRating& r, std::string_view profile) {
    out << "{\"level\": " << r.level;
    // (profile names are plain words: nothing in them needs escaping)
    if (!profile.empty()) out << ", \"profile\": \"" << profile << "\"";
    out << ", \"ticks\": " << r.ticks << ", \"moves\": " << r.route.moves.size()
        << ", \"longest_move\": " << r.longest_move << ", \"hardest_success\": ";
    put_number(out, r.hardest_success);
    out << ", \"route_success\": ";
    put_number(out, r.route_success);
    out << ", \"expected_lives\": ";
    put_number(out, r.expected_lives);
    out << ", \"score\": ";
    put_number(out, r.score);
    out << "}\n";
}

void write_route_script(std::ostream& out, const Route& route) {
    // Each run on its own line, even beside one that holds the same keys: every run
    // starts with a change of keys that a try times on its own, so the route read back
    // (zorblax-rate --score-route) is the same moves and rates the same.
    auto write_runs = [&](const std::vector<InputRun>& runs) {
        for (const InputRun& r : runs)
            if (r.ticks > 0) out << r.ticks << ' ' << keys_text(r.keys) << '\n';
    };
    out << "# seed " << route.seed << "\n";
    write_runs(route.lead_in_runs());
    for (const auto& runs : route.runs_per_move()) {
        out << "# rest\n";
        write_runs(runs);
    }
}

}  // namespace zorblax
