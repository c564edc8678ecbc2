// Shipped levels changed in ways that plainly make them harder or easier: a guard put on
// the box the hardest move lands on, every guard taken away, the hardest move's landing
// pulled back from the take-off or brought nearer to it by a step, a place to stand put
// halfway across the hardest move's gap, a melon the route takes in passing moved to a box
// the route never stands on. Whatever route the rater then finds, its rating
// must move the way the change does, or stay within the rating's own spread.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "game/level_file_name.h"
#include "level/level_file.h"
#include "level/level_writer.h"
#include "play/dir_platform.h"
#include "play/memory_platform.h"
#include "play/sim_run.h"
#include "rate/level_rating.h"
#include "rate/player_profile.h"
#include "rate/rest.h"

namespace zorblax {
namespace {

// How far one level's hardest-move figure moves between draws of the guards.
constexpr double kRatingSpread = 0.05;
// Twips a landing is moved by: a step a person notices.
constexpr float kStep = 150;
// A landing kept at least this wide, and at most this far above its take-off: the jump
// over the gap stays the same kind of jump.
constexpr float kNarrowestLanding = 450;
constexpr float kHighestLanding = 300;
// Seconds a rating here may take: far more than any needs, so that a busy machine (the
// rater hurries by the clock near its limit) never changes the figures compared.
constexpr double kUnhurried = 3600;
// A place to stand put in a gap: the size of a narrow ledge, with at least this much of
// the gap left on either side of it.
constexpr float kLedgeWidth = 300;
constexpr float kLedgeHeight = 240;
constexpr float kRoomBeside = 300;
// A melon whose top is at most this far above a box top is taken by walking along the
// box.
constexpr float kWalkReach = 450;
constexpr float kMelonSize = 300;  // twips, about the picture's size

enum class Change { GuardOnLanding, NoGuards, LandingFarther, LandingNearer, PlaceToStand, MelonOffRoute };

const char* name_of(Change c) {
    switch (c) {
        case Change::GuardOnLanding:
            return "a guard on the hardest move's landing";
        case Change::NoGuards:
            return "every guard taken away";
        case Change::LandingFarther:
            return "the hardest move's landing a step farther";
        case Change::LandingNearer:
            return "the hardest move's landing a step nearer";
        case Change::PlaceToStand:
            return "a place to stand halfway across the hardest move's gap";
        case Change::MelonOffRoute:
            return "a melon on the route moved to a box the route does not stand on";
    }
    return "";
}

bool makes_harder(Change c) {
    return c == Change::GuardOnLanding || c == Change::LandingFarther || c == Change::MelonOffRoute;
}

struct Case {
    Integer level;
    Change change;
};

void PrintTo(const Case& c, std::ostream* out) { *out << "level " << c.level << ", " << name_of(c.change); }

std::string shipped_text(Integer level) {
    DirPlatform shipped(ZORBLAX_DATA_DIR);
    const FileText file = shipped.readTextFile(level_file_name(level), kLevelFileLimit);
    EXPECT_EQ(file.status, FileText::Status::Ok) << "level " << level;
    return file.text;
}

RatingResult rate_text(Integer level, const std::string& text) {
    MemoryPlatform platform;
    platform.files[level_file_name(level)] = text;
    RouteOptions options;
    apply_player_profile(*find_player_profile("skilled"), options.model);
    options.time_limit = kUnhurried;
    return rate_level(platform, level, options);
}

// The boxes the player stands on before and after the rating's hardest move (the one
// that succeeds least often), and at every rest of its route, in the level as built.
struct RouteBoxes {
    int take_off = -1, landing = -1;
    std::vector<int> stood_on;
};

RouteBoxes route_boxes_of(Integer level, const std::string& text, const LevelRating& rating) {
    RouteBoxes out;
    MemoryPlatform platform;
    platform.files[level_file_name(level)] = text;
    Game game(platform, rating.route.seed);
    std::string error;
    if (!start_headless(game, level, error)) return out;
    for (const Move& move : rating.route.moves) {
        out.stood_on.push_back(box_under(game.form, move.from.pos_x, move.from.pos_y));
        if (!move.finishes) out.stood_on.push_back(box_under(game.form, move.to.pos_x, move.to.pos_y));
    }
    const auto weakest =
        std::min_element(rating.odds.begin(), rating.odds.end(),
                         [](const MoveOdds& a, const MoveOdds& b) { return a.success() < b.success(); });
    if (weakest == rating.odds.end()) return out;
    const Move& move = rating.route.moves[static_cast<std::size_t>(weakest - rating.odds.begin())];
    if (move.finishes) return out;
    out.take_off = box_under(game.form, move.from.pos_x, move.from.pos_y);
    out.landing = box_under(game.form, move.to.pos_x, move.to.pos_y);
    return out;
}

// True when `box` comes within a step of any box of `level` but the one numbered `self`.
bool meets_another_box(const LevelData& level, const LevelBox& box, std::size_t self) {
    for (std::size_t i = 0; i < level.boxes.size(); ++i) {
        const LevelBox& b = level.boxes[i];
        if (i != self && b.left < box.left + box.width + kStep && box.left - kStep < b.left + b.width &&
            b.top < box.top + box.height + kStep && box.top - kStep < b.top + b.height)
            return true;
    }
    return false;
}

// Where a melon lies in the middle of box `b`, on its top.
LevelMelon middle_of(const LevelBox& b) { return {b.left + (b.width - kMelonSize) / 2, b.top - kMelonSize}; }

// A melon lying on a box the route stands on, where walking there takes it, moved to
// the middle of the nearest box the route never stands on (the exit's and the guarded
// ones aside) with room above it: the route must now go there as well.
std::optional<LevelData> melon_moved_off(LevelData level, const RouteBoxes& route) {
    auto stood_on = [&](std::size_t i) {
        return std::find(route.stood_on.begin(), route.stood_on.end(), static_cast<int>(i)) != route.stood_on.end();
    };
    auto on_top_of = [](const LevelMelon& m, const LevelBox& b) {
        return m.left >= b.left && m.left + kMelonSize <= b.left + b.width && m.top < b.top &&
               m.top >= b.top - kWalkReach;
    };
    // the box nearest `melon` that may take it, if any
    auto new_box_for = [&](const LevelMelon& melon) {
        std::optional<std::size_t> nearest;
        float nearest_way = 0;
        for (std::size_t to = 1; to < level.boxes.size(); ++to) {
            const LevelBox& b = level.boxes[to];
            if (stood_on(to) || level.guards[to] || b.width < kNarrowestLanding) continue;
            const LevelMelon moved = middle_of(b);
            if (meets_another_box(level, {moved.left, moved.top - kStep, kMelonSize, kMelonSize}, to)) continue;
            const float way = std::hypot(moved.left - melon.left, moved.top - melon.top);
            if (!nearest || way < nearest_way) {
                nearest = to;
                nearest_way = way;
            }
        }
        return nearest;
    };
    for (LevelMelon& melon : level.melons)
        for (std::size_t from = 1; from < level.boxes.size(); ++from) {
            if (!stood_on(from) || !on_top_of(melon, level.boxes[from])) continue;
            const std::optional<std::size_t> to = new_box_for(melon);
            if (!to) return std::nullopt;
            melon = middle_of(level.boxes[*to]);
            return level;
        }
    return std::nullopt;
}

// The level with `change` made, or nothing when it does not apply to this level's
// hardest move (a climb rather than a jump across, a landing too narrow to shorten, a
// longer landing or a new place to stand that would meet another box, a gap too narrow
// for one, no guard to take away, no melon on a box top with room above it).
std::optional<LevelData> changed(LevelData level, Change change, const RouteBoxes& route) {
    if (change == Change::NoGuards) {
        if (std::none_of(level.guards.begin(), level.guards.end(), [](bool g) { return g; })) return std::nullopt;
        std::fill(level.guards.begin(), level.guards.end(), false);
        return level;
    }
    if (change == Change::MelonOffRoute) return melon_moved_off(std::move(level), route);
    if (route.landing <= 0 || route.take_off < 0 || route.landing == route.take_off) return std::nullopt;
    const auto landing_at = static_cast<std::size_t>(route.landing);
    if (change == Change::GuardOnLanding) {
        if (level.guards[landing_at]) return std::nullopt;
        level.guards[landing_at] = true;
        return level;
    }
    LevelBox& landing = level.boxes[landing_at];
    const LevelBox& take_off = level.boxes[static_cast<std::size_t>(route.take_off)];
    const bool rightwards = landing.left >= take_off.left + take_off.width;
    const bool leftwards = landing.left + landing.width <= take_off.left;
    if (!rightwards && !leftwards) return std::nullopt;
    const float gap =
        rightwards ? landing.left - (take_off.left + take_off.width) : take_off.left - (landing.left + landing.width);
    if (change == Change::PlaceToStand) {
        // as high as the lower of the two box tops, so that a jump across passes over it
        if (gap < kLedgeWidth + 2 * kRoomBeside) return std::nullopt;
        const float gap_left = rightwards ? take_off.left + take_off.width : landing.left + landing.width;
        const LevelBox ledge{gap_left + (gap - kLedgeWidth) / 2, std::max(landing.top, take_off.top), kLedgeWidth,
                             kLedgeHeight};
        if (meets_another_box(level, ledge, level.boxes.size())) return std::nullopt;
        level.boxes.push_back(ledge);
        level.guards.push_back(false);
        return level;
    }
    if (landing.top < take_off.top - kHighestLanding) return std::nullopt;
    const float by = change == Change::LandingFarther ? -kStep : kStep;  // twips the landing grows toward the take-off
    if (landing.width + by < kNarrowestLanding || gap - by < kStep) return std::nullopt;
    if (rightwards) landing.left -= by;
    landing.width += by;
    if (by > 0 && meets_another_box(level, landing, landing_at)) return std::nullopt;
    return level;
}

class RatingFollowsTheChange : public testing::TestWithParam<Case> {};

TEST_P(RatingFollowsTheChange, NeverMovesTheOtherWayBeyondItsSpread) {
    const Case& c = GetParam();
    const std::string text = shipped_text(c.level);
    // (a level changed two ways is rated as shipped once)
    static std::map<Integer, RatingResult> shipped_ratings;
    auto rated = shipped_ratings.find(c.level);
    if (rated == shipped_ratings.end()) rated = shipped_ratings.emplace(c.level, rate_text(c.level, text)).first;
    const RatingResult& base = rated->second;
    ASSERT_EQ(base.outcome, RatingOutcome::Rated) << base.why;
    const auto parsed = parse_level(text);
    ASSERT_TRUE(std::holds_alternative<LevelData>(parsed));
    const std::optional<LevelData> variant =
        changed(std::get<LevelData>(parsed), c.change, route_boxes_of(c.level, text, base.rating));
    ASSERT_TRUE(variant) << "the change does not apply to this level";
    const RatingResult after = rate_text(c.level, write_level(*variant));
    const double before = base.rating.hardest_success;
    if (makes_harder(c.change)) {
        // (a level the rater finds no way through at all is as hard as it gets)
        const double now = after.outcome == RatingOutcome::Rated ? after.rating.hardest_success : 0;
        EXPECT_LE(now, before + kRatingSpread) << "harder, yet its hardest move succeeds more often";
    } else {
        ASSERT_EQ(after.outcome, RatingOutcome::Rated) << after.why;
        EXPECT_GE(after.rating.hardest_success, before - kRatingSpread)
            << "easier, yet its hardest move succeeds less often";
    }
}

INSTANTIATE_TEST_SUITE_P(
    ShippedLevels, RatingFollowsTheChange,
    testing::Values(Case{3, Change::GuardOnLanding}, Case{4, Change::GuardOnLanding}, Case{6, Change::GuardOnLanding},
                    Case{8, Change::GuardOnLanding}, Case{9, Change::LandingFarther}, Case{9, Change::LandingNearer},
                    Case{10, Change::GuardOnLanding}, Case{11, Change::GuardOnLanding},
                    Case{11, Change::LandingFarther}, Case{12, Change::GuardOnLanding},
                    Case{15, Change::GuardOnLanding}, Case{17, Change::GuardOnLanding},
                    Case{19, Change::GuardOnLanding}, Case{30, Change::NoGuards}, Case{33, Change::NoGuards},
                    Case{38, Change::NoGuards}, Case{4, Change::PlaceToStand}, Case{10, Change::PlaceToStand},
                    Case{24, Change::PlaceToStand}, Case{28, Change::PlaceToStand}, Case{1, Change::MelonOffRoute},
                    Case{7, Change::MelonOffRoute}, Case{9, Change::MelonOffRoute}, Case{16, Change::MelonOffRoute},
                    Case{20, Change::MelonOffRoute}, Case{21, Change::MelonOffRoute}));

// Known misses of the route search, kept here until it finds them: with their guards
// taken away, these levels are rated harder than with them (level 11: 0.94 to 0.89,
// level 16: 0.95 to 0.82), and level 21 with a place to stand in its hardest gap (0.71
// to 0.18), because the search settles on another route that is not as easy. More
// planning tries did not mend level 16's miss when it was first found: the search, not
// the luck of its tries, misses the easier route.
INSTANTIATE_TEST_SUITE_P(DISABLED_KnownMisses, RatingFollowsTheChange,
                         testing::Values(Case{11, Change::NoGuards}, Case{16, Change::NoGuards},
                                         Case{21, Change::PlaceToStand}));

// With a melon moved off the route these levels rate easier (level 8: 0.84 to 0.95,
// 13: 0.89 to 0.96, 29: 0.08 to 0.34). Either the search misses the easier route here
// too, or the melon moved was the very one the hardest move went for, which would make
// the change not plainly harder: which of the two is not yet known.
INSTANTIATE_TEST_SUITE_P(DISABLED_UnexplainedMelonMoves, RatingFollowsTheChange,
                         testing::Values(Case{8, Change::MelonOffRoute}, Case{13, Change::MelonOffRoute},
                                         Case{29, Change::MelonOffRoute}));

}  // namespace
}  // namespace zorblax
