#pragma once
// The level solver: searches held keys, tick by tick through the game's own tick, for
// a way to collect every melon and touch the exit without losing a life.

#include <atomic>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "game/platform.h"
#include "play/input_script.h"

namespace zorblax {

inline constexpr std::uint64_t kDefaultSolverSeed = 1;

// How far a search has come, told after each turn of a search.
struct SolveProgress {
    double seconds = 0;
    std::size_t states = 0;  // states stored, all searches together
    int rounds = 0;
};

struct SolverOptions {
    std::uint64_t seed = kDefaultSolverSeed;             // the guards' random generator
    double time_limit = 60;                              // seconds of search in all
    std::size_t state_limit = 4'000'000;                 // states kept at once by all searches, for bounded memory
    std::ostream* log = nullptr;                         // progress of each round, when wanted
    const std::atomic<bool>* cancel = nullptr;           // set from another thread to stop the search
    std::function<void(const SolveProgress&)> progress;  // called on the solving thread
};

enum class SolveOutcome {
    Solved,
    TimeLimit,   // the time ran out
    StateLimit,  // every search filled its share of the state store
    Exhausted,   // every state the moves reach was tried, merging only equal ones
    Unplayable,  // the level cannot be built or searched; `why` says what is wrong
    Cancelled,   // stopped through SolverOptions::cancel
};

const char* outcome_text(SolveOutcome outcome);  // "solved", "time limit", ...

struct SolveResult {
    SolveOutcome outcome = SolveOutcome::Exhausted;
    std::vector<InputRun> runs;  // when solved: the keys, ready for write_input_script
    std::int64_t ticks = 0;      // when solved: ticks until the level is complete
    std::size_t states = 0;      // states stored, all searches together
    int rounds = 0;              // searches begun (each strategy starts over finer when it runs dry)
    double seconds = 0;
    std::string why;  // when not solved: a sentence for the user
    // When the search gave up (time, states or moves ran out): the melons, numbered from
    // 1 as the game numbers them, that no state it reached had taken.
    std::vector<int> melons_never_taken;
};

// Solves level `level` read through `platform`. A solution is replayed on a fresh game
// before it is returned, so a Solved result always completes.
SolveResult solve_level(Platform& platform, std::int16_t level, const SolverOptions& options);

}  // namespace zorblax
