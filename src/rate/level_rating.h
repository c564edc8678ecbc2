#pragma once
// A level's difficulty for a person: its easiest route tried move by move under the
// timing model, summed up in a few figures and one score.

#include <atomic>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "rate/easiest_route.h"

namespace zorblax {

struct LevelRating {
    Integer level = 0;
    std::int32_t ticks = 0;         // of the easiest route, from the start to the finish
    std::int32_t longest_move = 0;  // ticks of the route's longest move, from its go to the stand
    double hardest_success = 0;     // the hardest move's share of successful tries
    double route_success = 0;       // the product over the moves: the whole route at one go
    double expected_lives = 0;      // summed over the moves
    double expected_failures = 0;   // tries a person expects to fail, summed over the moves
    double score = 0;               // see difficulty_score
    std::vector<MoveOdds> odds;     // per move
    Route route;
};

// One number for difficulty, rising with it: the tries a person expects to fail on the
// way (each a retry), plus the lives they expect to lose (each also a walk back from the
// start), plus the route's length in thousands of ticks (about 16 seconds each).
double difficulty_score(std::int32_t ticks, double expected_failures, double expected_lives);

enum class RatingOutcome { Rated, GaveUp, Cancelled };  // Cancelled: through RouteOptions::cancel

struct RatingResult {
    RatingOutcome outcome = RatingOutcome::GaveUp;
    LevelRating rating;
    std::string why;  // when it gave up
    double seconds = 0;
};

// The seed of the game and of the draws the easiest route is looked for in, whatever
// seed the rating's figures come from.
inline constexpr std::uint64_t kRouteSeed = 1;

// Finds the easiest route and tries each of its moves `options.model.trials` times on
// draws of the guards that `options.model.seed` picks.
// Stops soon after `options.cancel` is set, if it is given.
RatingResult rate_level(Platform& platform, Integer level, const RouteOptions& options);

// Tries each move of `route`, played in the game `start` (the level just built with the
// route's seed), `model.trials` times and sums up the figures. The rater's own route and
// a route given to it are rated by this one way, so their figures compare. Once `cancel`
// is set it stops, and its figures are incomplete. The tries are shared out among the
// threads of `pool`, if it is given.
LevelRating rate_route(const Game& start, Integer level, const Route& route, const TimingModel& model,
                       const std::atomic<bool>* cancel = nullptr, WorkerPool* pool = nullptr);

// One JSON line: level, the profile (when rated for one), ticks, moves, longest_move,
// hardest_success, route_success, expected_lives, score.
void write_rating_line(std::ostream& out, const LevelRating& rating, std::string_view profile = {});

// The route as an input script, headed by its seed, with a line "# rest" before each
// move: the move's wait, its keys run by run, and the ticks it takes to come to a stand.
void write_route_script(std::ostream& out, const Route& route);

}  // namespace zorblax
