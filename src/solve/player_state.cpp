/*
 * Copies the player's part of a game into a small value and back, so that one game can be set to
 * many moments in turn.
 */
#include "solve/player_state.h"

#include "game/melon_pass.h"

namespace zorblax {

namespace {
// Bit 0 must stay the ground contact: PlayerState::on_ground() tests it by value, not by this
// name.
constexpr std::uint8_t kOnGroundBit = 1, kWallLeftBit = 2, kWallRightBit = 4;
}

PlayerState capture_player(const Form1& f) {
    PlayerState s;
    s.pos_x = f.pos_x;
    s.pos_y = f.pos_y;
    s.speed_x = f.speed_x;
    s.speed_y = f.speed_y;
    s.contacts = static_cast<std::uint8_t>((f.on_ground ? kOnGroundBit : 0) | (f.wall_left ? kWallLeftBit : 0) |
                                           (f.wall_right ? kWallRightBit : 0));
    const std::size_t count = static_cast<std::size_t>(f.melon_count);
    // Melon counts from 1 and the set from 0, so a hidden Melon[3] becomes bit 2; melons past
    // kMaxSolverMelons are not recorded.
    for (std::size_t i = 1; i <= count && i < f.Melon.size() && i <= kMaxSolverMelons; ++i)
        if (!f.Melon[i].Visible) s.melons_taken.add(i - 1);
    return s;
}

void restore_player(Form1& f, const PlayerState& s, Integer points_at_start) {
    f.pos_x = s.pos_x;
    f.pos_y = s.pos_y;
    f.speed_x = s.speed_x;
    f.speed_y = s.speed_y;
    f.on_ground = s.contacts & kOnGroundBit;
    f.wall_left = s.contacts & kWallLeftBit;
    f.wall_right = s.contacts & kWallRightBit;
    // the sprite follows the position at the end of every tick; the arrows read it
    f.player.Left = s.pos_x;
    f.player.Top = s.pos_y;
    const std::size_t count = static_cast<std::size_t>(f.melon_count);
    Integer taken = 0;
    for (std::size_t i = 1; i <= count && i < f.Melon.size() && i <= kMaxSolverMelons; ++i) {
        const bool gone = s.melons_taken.has(i - 1);
        f.Melon[i].Visible = !gone;
        if (gone) ++taken;
    }
    f.melons_got = taken;
    // Worked out from the level's starting score, not the current one, so restoring twice adds
    // nothing: 10 with 3 taken gives 13 each time.
    const Integer points = add(points_at_start, taken);
    if (f.points != points) {
        f.points = points;
        write_points_label(f);
    }
}

}  // namespace zorblax
