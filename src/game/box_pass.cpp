#include "game/box_pass.h"

#include <algorithm>

#include "game/aabb.h"
#include "game/completion.h"
#include "game/movement.h"

namespace zorblax {

namespace {

// Each response moves one coordinate to just outside the box, from the box's own
// (single-precision) properties, and rounds the double-precision sum.
void respond(Form1& f, std::size_t i, Side side) {
    const Shape& box = f.Box[i];
    const double box_left = f.box_rects[i].left;
    switch (side) {
        case Side::Left:  // a box at the player's left
            f.pos_x = rounded(box_left + double{box.Width} + kPushOutGap);
            f.wall_left = true;
            f.wall_right = false;
            f.speed_x = f.speed_x < 0 ? kWallBounce : add(f.speed_x, kWallBounce);
            WallFriction(f);
            break;
        case Side::Right:  // a box at the player's right
            f.pos_x = rounded(box_left - double{f.player.Width} - kPushOutGap);
            f.wall_right = true;
            f.wall_left = false;
            f.speed_x = f.speed_x > 0 ? neg(kWallBounce) : sub(f.speed_x, kWallBounce);
            WallFriction(f);
            break;
        case Side::Top:  // head against the underside
            f.pos_y = rounded(double{box.Top} + double{box.Height} + kPushOutGap);
            f.on_ground = false;
            f.speed_y = 0;
            GroundFriction(f);
            break;
        case Side::Bottom:  // standing on it
            f.pos_y = rounded(double{box.Top} - double{f.player.Height} - kPushOutGap);
            f.on_ground = true;
            f.speed_y = rounded(kLandingBounce * static_cast<double>(neg(f.speed_y)));
            GroundFriction(f);
            break;
    }
}

// Boxes the pass may look at: the level's count, as far as both lists reach.
std::size_t boxes_in_reach(const Form1& f, Integer count) {
    return std::min({static_cast<std::size_t>(std::max<Integer>(count, 0)), f.box_rects.size(), f.Box.size()});
}

}  // namespace

void box_pass(Game& game) {
    Form1& f = game.form;
    const Integer count = f.box_count;
    // The player's size is read once: nothing in the pass changes it.
    const Integer width = rounded(f.player.Width);
    const Integer height = rounded(f.player.Height);
    std::size_t boxes = boxes_in_reach(f, count);
    // (a copy of the player's rectangle, which only a response changes, lets the
    // compiler keep it in registers across the boxes)
    Rect player{f.pos_x, f.pos_y, width, height};
    for (std::size_t i = FirstOverlap(player, f.box_rects.data(), 0, boxes); i < boxes;
         i = FirstOverlap(player, f.box_rects.data(), i + 1, boxes)) {
        if (i == 0) {
            exit_test(game);
            // the exit test pumps events, and a load handled there may rebuild the boxes
            boxes = boxes_in_reach(f, count);
            if (i >= boxes) break;
            player = {f.pos_x, f.pos_y, width, height};
        }
        respond(f, i, ContactSide(player, f.box_rects[i]));
        player = {f.pos_x, f.pos_y, width, height};
    }
}

}  // namespace zorblax
