#pragma once
// Where the moves out of a rest come from: the moves a person makes without working them
// out (the repertoire); the solver's own searches, started at the rest and stopped at
// the first rest that gets the player on, each heading a different way; and, when no
// rest leads on, the searches that go the rest of the way in one move.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "game/form.h"
#include "play/input_script.h"
#include "rate/worker_pool.h"
#include "solve/search.h"

namespace zorblax {

// Hands the keys of a move found from the rest to the planner, its timing errors told
// apart by `salt`: the move's success in the planning tries, or -1 when not taken in.
using OfferMove = std::function<double(const std::vector<InputRun>& runs, std::uint64_t salt)>;
// As OfferMove, for a move that goes the rest of the way: true when the route now
// reaches the finish, which ends the looking.
using OfferFinish = std::function<bool(const std::vector<InputRun>& runs, std::uint64_t salt)>;

class MoveSources {
public:
    // `level` is the way-finding of the whole level; no search runs past `deadline`, nor
    // on once `cancel` (when given) is set. The work is shared out among the threads of
    // `pool`, when given.
    MoveSources(const SearchLevel& level, Clock::time_point deadline, const std::atomic<bool>* cancel = nullptr,
                WorkerPool* pool = nullptr)
        : level_(level), deadline_(deadline), cancel_(cancel), pool_(pool) {}

    // The moves of the repertoire from `rest` that get the player on. `index` is the
    // rest's number, which tells its moves' timing errors apart. True when one of them
    // surely takes a melon or finishes.
    bool offer_repertoire(const Game& rest, std::size_t index, const OfferMove& offer) const;
    // The solver's searches from `rest` with cells `round`. True when any found a move.
    bool search_moves(const Game& rest, std::size_t index, const Round& round, const OfferMove& offer) const;
    // Searches from `rest` to the finish, coarse first, until a move offered reaches it.
    bool finish_from(const Game& rest, const OfferFinish& offer) const;

private:
    bool may_go_on() const { return Clock::now() < deadline_ && !(cancel_ && cancel_->load()); }

    const SearchLevel& level_;
    Clock::time_point deadline_;
    const std::atomic<bool>* cancel_;
    WorkerPool* pool_;
};

}  // namespace zorblax
