#pragma once
// A route someone gives the rater, as an input script cut into moves by its "# rest"
// lines (the rater's own --route format), rated under the same model as the rater's
// own route, so that the two can be compared.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/platform.h"
#include "rate/level_rating.h"

namespace zorblax {

// The script as written: its seed, then the runs before the first "# rest" (the start,
// holding no keys) and those after each "# rest".
struct RouteScript {
    struct Part {
        int line = 0;  // of its "# rest", 0 for the start
        std::vector<InputRun> runs;
    };
    std::uint64_t seed = 1;
    std::vector<Part> parts;
};

// Reads a route script: a first line "# seed S", lines "COUNT KEYS", lines "# rest"
// between the moves; other lines starting with "#" are comments. On a fault, nothing,
// and `error` says which line and why.
std::optional<RouteScript> read_route_script(std::string_view text, std::string& error);

enum class ScoreOutcome { Scored, Malformed, DoesNotWin, Unplayable };

struct ScoreResult {
    ScoreOutcome outcome = ScoreOutcome::Malformed;
    LevelRating rating;
    std::string why;  // unless scored: a sentence for the user
};

// Plays the route on `level` with its own seed and cuts it into moves at its rests: the
// keys between two "# rest" lines are one move, the ticks without keys around them its
// wait at the rest before and its settling at the rest after. Each move must end with
// the player standing at a rest (still, out of every guard's reach) and the last must
// finish the level, with no life lost on the way. The moves are then tried as the
// rater tries its own, on the draws `model.seed` picks.
ScoreResult score_route(Platform& platform, Integer level, std::string_view text, const TimingModel& model);

}  // namespace zorblax
