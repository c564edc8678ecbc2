#include "rate/rest.h"

#include <algorithm>
#include <cmath>

#include "game/guard_pass.h"
#include "game/tick.h"
#include "play/sim_run.h"

namespace zorblax {

namespace {
// Twips kept between the player and the nearest a guard's hit box comes: a person
// waiting there should not have to judge a hair's breadth.
constexpr double kRestMargin = 60;
// Farthest a guard walks past either end of its box (its longest step).
constexpr double kGuardOvershoot = 15;
// The resting bounce lands at -3 twips per tick and leaves at 1; a harder landing
// bounces higher and is not yet still.
constexpr Integer kRestingBounce = 1;
}  // namespace

bool standing_still(const PlayerState& s) {
    return s.on_ground() && s.speed_x == 0 && s.speed_y <= kRestingBounce && s.speed_y >= 0;
}

bool standing_still(const Form1& f) {
    return f.on_ground && f.speed_x == 0 && f.speed_y <= kRestingBounce && f.speed_y >= 0;
}

bool out_of_guards_reach(const Form1& f, Integer pos_x, Integer pos_y) {
    const double left = pos_x, top = pos_y;
    const double right = left + f.player.Width, bottom = top + f.player.Height;
    for (std::size_t i = 0; i < f.enemy.size() && i < static_cast<std::size_t>(f.box_count); ++i) {
        const Sprite& guard = f.enemy[i];
        if (!guard.Visible) continue;
        const Shape& box = f.Box[i];
        const double walk_left = std::min<double>(box.Left - kGuardOvershoot, guard.Left);
        const double walk_right = std::max<double>(box.Left + box.Width + kGuardOvershoot, guard.Left + guard.Width);
        const double hit_left = walk_left + kGuardHitNear * guard.Width - kRestMargin;
        const double hit_right = walk_right - kGuardHitNear * guard.Width + kRestMargin;
        const double hit_top = guard.Top + kGuardHitNear * guard.Height - kRestMargin;
        const double hit_bottom = guard.Top + kGuardHitFar * guard.Height + kRestMargin;
        if (left < hit_right && right > hit_left && top < hit_bottom && bottom > hit_top) return false;
    }
    return true;
}

int box_under(const Form1& f, Integer pos_x, Integer pos_y) {
    const std::int32_t feet = pos_y + static_cast<std::int32_t>(f.player.Height);
    const std::int32_t right = pos_x + static_cast<std::int32_t>(f.player.Width);
    for (std::size_t i = 0; i < f.box_rects.size(); ++i) {
        const Rect& r = f.box_rects[i];
        if (std::abs(r.top - feet) <= kRestingBounceHeight && pos_x < r.left + r.width && right > r.left)
            return static_cast<int>(i);
    }
    return -1;
}

std::int32_t lowest_floor(const Form1& f) {
    std::int32_t lowest = f.start_y + static_cast<std::int32_t>(f.player.Height);
    for (const Rect& r : f.box_rects) lowest = std::max<std::int32_t>(lowest, r.top + r.height);
    return lowest;
}

bool settle(Game& game, std::int32_t most_ticks, std::int32_t& ticks) {
    return settle(game, most_ticks, ticks, [](Game& g, std::int32_t) { tick(g); });
}

bool settle(Game& game, std::int32_t most_ticks, std::int32_t& ticks,
            const std::function<void(Game&, std::int32_t played)>& play_tick) {
    Form1& f = game.form;
    const Integer lives = f.lives;
    const std::int32_t lowest = lowest_floor(f);
    for (std::int32_t t = 0; t < most_ticks; ++t) {
        if (standing_still(f)) return true;
        hold_keys(f, {});
        play_tick(game, t + 1);
        ++ticks;
        if (f.lives != lives || level_complete(f)) return false;
        // Below every box and not rising, the player never stands again: the fall ends
        // at the world's edge, which costs a life. Its ticks are not worth playing out.
        if (f.pos_y > lowest && f.speed_y <= 0) return false;
    }
    return standing_still(f);
}

}  // namespace zorblax
