#pragma once
// A person does not press a key at the last tick that still works: they press it where
// a little early or late works as well. The solver's moves are a machine's, found in
// steps of 4 to 16 ticks and often right at an edge; polishing moves each key change
// towards the middle of the window in which it works, and drops the changes the move
// does not need, as long as that raises the move's odds under the timing model.

#include <cstdint>
#include <vector>

#include "rate/move.h"
#include "rate/timing_model.h"

namespace zorblax {

// Tries of the move that a polish may spend, at most.
inline constexpr int kPolishTries = 64;

// The guard a move waits for, as it would be seen after each number of ticks of waiting
// at the rest: element w is what the person would wait for before going after w ticks.
using ConditionsByWait = std::vector<GuardCondition>;

// The keys of `move` changed one edit at a time while each edit raises the share of
// successes under `model` over `draws` (the same timing errors for every version, by
// `salt`), or keeps it and needs fewer changes of the keys. With `waits` (and a guard to
// wait for), going a little earlier or later in the guard's walk is an edit too: the
// move's wait and condition change together. Returns the move as polished (the move
// itself when nothing helps) and sets `odds` to its odds.
Move polish_move(const GuardDraws& draws, const Move& move, const TimingModel& model, std::uint64_t salt,
                 MoveOdds& odds, const ConditionsByWait* waits = nullptr, int most_tries = kPolishTries);

}  // namespace zorblax
