#include "game/box_pass.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

#include "game/aabb.h"
#include "game/completion.h"
#include "game/movement.h"
#include "game/rect_index.h"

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

}  // namespace

namespace {

// Boxes the pass may look at: the count it was asked for, within the lists that exist.
std::size_t boxes_in_pass(const Form1& f, Integer count) {
    return std::min({static_cast<std::size_t>(std::max<Integer>(count, 0)), f.box_rects.size(), f.Box.size()});
}

// The boxes' index, kept from pass to pass and checked against the boxes every time, so
// that a level load, or anything else that changes them, rebuilds it. None for more
// boxes than one index holds: those are all tested.
const RectIndex* box_index(const std::vector<Rect>& rects, std::size_t end) {
    if (end > RectIndex::kMostRects) return nullptr;
    thread_local RectIndex index;
    if (!index.built_from(rects, end)) index.build(rects, end);
    return &index;
}

// The first box from `from` on (and before `end`) that the player overlaps; `end` if none.
std::size_t next_overlap(const Form1& f, const Rect& player, std::size_t from, std::size_t end,
                         const RectIndex* index) {
    if (index == nullptr) {
        for (std::size_t i = from; i < end; ++i)
            if (Overlap(player, f.box_rects[i])) return i;
        return end;
    }
    std::int32_t x_low = 0, x_high = 0, y_low = 0, y_high = 0;
    RectIndex::span(player.left, player.width, x_low, x_high);
    RectIndex::span(player.top, player.height, y_low, y_high);
    for (std::uint64_t near = index->near(x_low, x_high, y_low, y_high) & bits_below(end) & ~bits_below(from);
         near != 0; near &= near - 1) {
        const auto i = static_cast<std::size_t>(std::countr_zero(near));
        if (Overlap(player, f.box_rects[i])) return i;
    }
    return end;
}

}  // namespace

void box_pass(Game& game) {
    Form1& f = game.form;
    const Integer count = f.box_count;
    // The player's size is read once: nothing in the pass changes it.
    const Integer width = rounded(f.player.Width);
    const Integer height = rounded(f.player.Height);
    std::size_t end = boxes_in_pass(f, count);
    const RectIndex* index = box_index(f.box_rects, end);
    // Each push-out moves the player, so the boxes after it are looked up again from
    // where it now is.
    for (std::size_t i = next_overlap(f, {f.pos_x, f.pos_y, width, height}, 0, end, index); i < end;
         i = next_overlap(f, {f.pos_x, f.pos_y, width, height}, i + 1, end, index)) {
        if (i == 0) {
            exit_test(game);
            // the exit test pumps events, and a load handled there may rebuild the boxes
            end = boxes_in_pass(f, count);
            if (end == 0) break;  // and left none to push the player out of
            index = box_index(f.box_rects, end);
        }
        respond(f, i, ContactSide({f.pos_x, f.pos_y, width, height}, f.box_rects[i]));
    }
}

}  // namespace zorblax
