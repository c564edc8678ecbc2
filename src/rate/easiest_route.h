#pragma once
// The route that a person finds easiest: from rest to rest, the one whose hardest move
// is most likely to succeed, then the one that costs the fewest lives.
//
// The rests are the nodes of a graph and the moves between them its edges. The moves
// out of a rest are found by the solver's own search, started at the rest and stopped
// at the first rest that gets the player on (another melon, or a good way nearer the
// exit), each search heading a different way; every move found is then tried under the
// timing model. A best-first search over the rests keeps the route whose weakest move is
// strongest so far (then the fewest expected lives, then the least way to go), and ends
// when the rest it takes next is the finished level. On a large level, past half its
// budget (of rests or of time) it heads for the finish by the least way instead.

#include <atomic>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "game/platform.h"
#include "rate/move.h"
#include "rate/timing_model.h"

namespace zorblax {

struct RouteOptions {
    TimingModel model;
    std::uint64_t seed = 1;                     // the guards of the game the route is made in
    int planning_trials = 32;                   // tries per move while routes are compared
    double time_limit = 60;                     // seconds for the whole search
    std::ostream* log = nullptr;                // each rest taken, when wanted
    const std::atomic<bool>* cancel = nullptr;  // set from another thread to stop the search
    unsigned threads = 0;                       // threads that share the work; 0: one per core
};

// The threads `options` asks for.
unsigned threads_of(const RouteOptions& options);

struct Route {
    std::uint64_t seed = 1;
    std::int32_t lead_in = 0;  // ticks from the start of play to the first rest
    std::vector<Move> moves;
    std::int32_t ticks() const;
    // The keys of the whole route, in order, as played from the start with `seed`.
    std::vector<std::vector<InputRun>> runs_per_move() const;
    std::vector<InputRun> lead_in_runs() const;
};

enum class RouteOutcome { Found, TimeLimit, NoRoute, Unplayable, Cancelled };

struct RouteResult {
    RouteOutcome outcome = RouteOutcome::NoRoute;
    Route route;
    std::vector<MoveOdds> odds;  // per move, from the planning tries
    int rests = 0;               // rests taken from the queue
    bool hurried = false;        // the budget ran short: the route is a good one, not surely the best
    std::string why;             // when not found: a sentence for the user
};

RouteResult find_easiest_route(Platform& platform, Integer level, const RouteOptions& options);

}  // namespace zorblax
