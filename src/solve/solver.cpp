/*
 * Finds key presses that win a level by letting a few searches take turns on one thread until one
 * succeeds, the time or room runs out, or the moves are proved to be too few. solve_level builds
 * the starting game, prepares one SearchLevel that the searches share, then gives each Runner a
 * slice of work in turn and acts on the progress it returns. A search that ends has its states and
 * melons added to the result before it is destroyed, then its runner goes on to the next, finer
 * round. A winning line is replayed on a fresh game before it is reported.
 */
#include "solve/solver.h"

#include <algorithm>
#include <array>
#include <memory>
#include <ostream>
#include <sstream>

#include "play/sim_run.h"
#include "solve/search.h"

namespace zorblax {

namespace {

// The searches that run side by side, taking turns. Which one wins a level quickly is
// hard to foresee: heading for the nearest melon is the quicker on most levels, the
// best order on those where a melon is lost for good once the player drops past it.
// Each one begins coarse; a search that runs dry or out of room starts over finer.
struct Strategy {
    const char* name;
    Guide guide;
    std::array<Round, 3> rounds;
};
constexpr std::array<Strategy, 2> kStrategies = {{
    {"nearest melon", Guide::NearestMelon, {{{60, 6, 12}, {15, 2, 4}, {1, 1, 1}}}},
    {"best order", Guide::BestOrder, {{{120, 6, 12}, {15, 2, 4}, {1, 1, 1}}}},
}};
// solve_level looks at the cancel flag and the deadline after each turn, so a larger turn also
// makes it slower to react to a cancel.
constexpr std::size_t kTurnExpansions = 1000;
constexpr double kLongestTimeLimit =
    1e6;  // seconds; a longer limit is as good as none, and the clock cannot hold it  // states one search expands before the next takes a turn

// One strategy's place in its rounds. The search is null before a round's first turn and again
// once the round has ended, so code that walks the runners must test it. A finished runner keeps
// its null search for the rest of the solve.
struct Runner {
    const Strategy* strategy;
    std::size_t round = 0;
    std::unique_ptr<Search> search;
    bool finished = false;
};

// Plays the found keys on a fresh game, exactly as zorblax-sim would.
bool replays(Platform& platform, std::int16_t level, const SolverOptions& options, const std::vector<InputRun>& runs,
             std::int64_t ticks) {
    // The same seed as the search used, or the guards would walk differently and the keys would no
    // longer fit.
    Game game(platform, options.seed);
    std::string error;
    if (!start_headless(game, level, error)) return false;
    // Read before the run, because run_ticks changes this same game. Completing the level is not
    // enough: the count of lives must also end where it began.
    const Integer lives = game.form.lives;
    InputScript script;
    script.runs = runs;
    const SimResult result = run_ticks(game, script, ticks, nullptr);
    return result.outcome == Outcome::Complete && !game.form.died_in_level && game.form.lives == lives;
}

void log_search(std::ostream& log, const Runner& runner, const char* how, const SearchLevel& level, double seconds) {
    const Search& s = *runner.search;
    const Round& round = runner.strategy->rounds[runner.round];
    log << runner.strategy->name << ", cells " << round.position_cell << " twips and " << round.speed_cell
        << " twips/tick: " << how << " after " << s.states() << " states, " << s.expansions() << " expanded, at "
        << seconds << " s\n";
    const PlayerState near = s.nearest();
    log << "  nearest: " << near.melons_taken.count() << " of " << level.melons << " melons, at (" << near.pos_x << ", "
        << near.pos_y << ") at tick " << s.nearest_tick();
    if (near.melons_taken.count() < static_cast<int>(level.melons)) {
        log << "; melons still there:";
        for (std::size_t m = 0; m < level.melons; ++m)
            if (!near.melons_taken.has(m)) log << ' ' << m + 1;
    }
    log << "\n";
}

template <class Runners>
void report_progress(const SolverOptions& options, const Runners& runners, const SolveResult& result, double seconds) {
    // result.states holds only searches that have already ended, so the live ones are added to a
    // copy here. Adding them to the result itself would count them again at each report.
    SolveProgress now{seconds, result.states, result.rounds};
    for (const Runner& r : runners)
        if (r.search) now.states += r.search->states();
    options.progress(now);
}

}  // namespace

const char* outcome_text(SolveOutcome outcome) {
    switch (outcome) {
        case SolveOutcome::Solved:
            return "solved";
        case SolveOutcome::TimeLimit:
            return "time limit";
        case SolveOutcome::StateLimit:
            return "state limit";
        case SolveOutcome::Exhausted:
            return "exhausted";
        case SolveOutcome::Unplayable:
            return "unplayable";
        case SolveOutcome::Cancelled:
            return "cancelled";
    }
    // Reached only by a value outside the enum. Without a default case, compilers can warn when a
    // new outcome has no text.
    return "";
}

SolveResult solve_level(Platform& platform, std::int16_t level, const SolverOptions& options) {
    const auto began = Clock::now();
    const double limit = std::min(options.time_limit, kLongestTimeLimit);
    // The limit is capped before the cast, since converting a count too large for the clock's
    // integer is undefined. In nanoseconds 1e6 s is 1e15, well inside 64 bits.
    const auto deadline = began + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(limit));
    auto seconds = [&] { return std::chrono::duration<double>(Clock::now() - began).count(); };
    SolveResult result;
    Integer start_melons = 0;
    MelonSet taken;  // by any search so far, for a search that gives up to say what it never took
    // Must run before a search is destroyed, as its melons are lost with it. The sets are joined
    // word by word, so a melon taken by any search counts as taken.
    auto note_taken = [&taken](const Search& search) {
        const MelonSet more = search.melons_ever_taken();
        for (std::size_t w = 0; w < taken.bits.size(); ++w) taken.bits[w] |= more.bits[w];
    };
    auto finish = [&](SolveOutcome outcome, std::string why) {
        result.outcome = outcome;
        result.why = std::move(why);
        result.seconds = seconds();
        return result;
    };
    // For endings where the search ran but found nothing. start_melons stays 0 until the level is
    // built; bits count from 0 and the game from 1, so a missing bit 4 is reported as melon 5.
    auto give_up = [&](SolveOutcome outcome, std::string why) {
        for (Integer m = 0; m < start_melons; ++m)
            if (!taken.has(static_cast<std::size_t>(m))) result.melons_never_taken.push_back(m + 1);
        return finish(outcome, std::move(why));
    };

    Game start(platform, options.seed);
    std::string error;
    if (!start_headless(start, level, error))
        return finish(SolveOutcome::Unplayable, "the level cannot be built: " + error);
    // Checked before any search is set up, because a melon beyond the limit could not be tracked.
    if (start.form.melon_count > static_cast<Integer>(kMaxSolverMelons))
        return finish(SolveOutcome::Unplayable, "the level has " + std::to_string(start.form.melon_count) +
                                                    " melons; the solver keeps track of at most " +
                                                    std::to_string(kMaxSolverMelons));

    start_melons = start.form.melon_count;
    // Built once and passed to each search. It is declared before the runners, so it is destroyed
    // after their searches. Preparing it counts against the same deadline and can use it up.
    SearchLevel shared(start, Deadline(deadline));
    if (!shared.prepared) {
        std::ostringstream why;
        why << "time limit of " << options.time_limit << " s reached while preparing the way maps";
        return give_up(SolveOutcome::TimeLimit, why.str());
    }
    // The limit is split evenly: 4,000,000 states over two strategies give 2,000,000 each. A limit
    // below the number of strategies would divide to 0, so each search gets room for at least one.
    const std::size_t room = std::max<std::size_t>(options.state_limit / kStrategies.size(), 1);
    std::array<Runner, kStrategies.size()> runners;
    for (std::size_t i = 0; i < runners.size(); ++i) runners[i].strategy = &kStrategies[i];

    // Ends after a pass in which each runner was already finished; the other outcomes return from
    // inside the loop.
    for (bool any = true; any;) {
        any = false;
        for (Runner& runner : runners) {
            if (runner.finished) continue;
            any = true;
            // Made only when its turn comes, both for the first round and after a reset, so rounds
            // counts searches really begun.
            if (!runner.search) {
                ++result.rounds;
                runner.search = std::make_unique<Search>(shared, runner.strategy->guide,
                                                         runner.strategy->rounds[runner.round], room);
            }
            const Search::Progress progress = runner.search->advance(kTurnExpansions, deadline);
            // Must come before this search's states are added to the result below, or a search
            // that just ended would be counted twice.
            if (options.progress) report_progress(options, runners, result, seconds());
            // Tested before the progress is looked at, so a cancel wins even over a solution found
            // in this same turn.
            if (options.cancel && options.cancel->load()) return finish(SolveOutcome::Cancelled, "stopped on request");
            if (progress == Search::Progress::Searching) {
                if (Clock::now() < deadline) continue;
                // Time is up for all, so the searches still alive are added now. Runners without
                // one were counted when their last search ended.
                for (const Runner& r : runners) {
                    if (!r.search) continue;
                    result.states += r.search->states();
                    note_taken(*r.search);
                    if (options.log) log_search(*options.log, r, "out of time", shared, seconds());
                }
                std::ostringstream why;
                why << "time limit of " << options.time_limit << " s reached (" << result.states << " states tried)";
                return give_up(SolveOutcome::TimeLimit, why.str());
            }
            result.states += runner.search->states();
            note_taken(*runner.search);
            if (progress == Search::Progress::Solved) {
                if (options.log) log_search(*options.log, runner, "solved", shared, seconds());
                result.runs = runner.search->solution();
                if (!replays(platform, level, options, result.runs, runner.search->solution_ticks()))
                    return finish(SolveOutcome::Unplayable, "the inputs found do not complete the level when replayed");
                result.ticks = runner.search->solution_ticks();
                return finish(SolveOutcome::Solved, "");
            }
            if (progress == Search::Progress::WorldChanged)
                return finish(SolveOutcome::Unplayable, "the guards did not move the same way in every branch");

            const bool dry = progress == Search::Progress::Exhausted;
            if (options.log) log_search(*options.log, runner, dry ? "ran dry" : "out of room", shared, seconds());
            const bool finest = runner.round + 1 == runner.strategy->rounds.size();
            // One strategy running dry at the finest round settles the matter for all, whatever
            // the others have left. Running dry in a coarser round proves nothing, since different
            // states may have been merged there, and neither does running out of room.
            if (dry && finest) {
                // nothing was merged but equal states: no line of moves wins
                std::ostringstream why;
                why << "search space exhausted: no sequence of the solver's moves (key sets held for 4, 8 or 16 "
                       "ticks) collects every melon and reaches the exit without losing a life ("
                    << result.states << " states tried)";
                return give_up(SolveOutcome::Exhausted, why.str());
            }
            // Frees the old states before the next round stores its own, which keeps each runner
            // within its share of the limit.
            runner.search.reset();
            if (finest) {
                // Out of room with no finer round left: this runner retires while the others play
                // on with their own share.
                runner.finished = true;
            } else {
                ++runner.round;
            }
        }
    }
    // Only reached when each strategy ran out of room in its finest round, as running dry there
    // returns earlier.
    std::ostringstream why;
    why << "state limit of " << options.state_limit << " states reached by every search (" << result.states
        << " states tried)";
    return give_up(SolveOutcome::StateLimit, why.str());
}

}  // namespace zorblax
