#include "game/melon_pass.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "game/aabb.h"

namespace zorblax {

void write_points_label(Form1& f) {
    char text[24];
    const int length = std::snprintf(text, sizeof text, "Points: %d", int{f.points});
    f.points_box.Caption.assign(text, static_cast<std::size_t>(length));
}

namespace {

// The last whole twip below a far edge: a left edge beyond it is beyond the edge too.
Integer whole_twips_below(float edge) {
    if (!(edge > static_cast<float>(kIntegerMin))) return kIntegerMin;  // (NaN too: it reaches nothing)
    if (edge > static_cast<float>(kIntegerMax)) return kIntegerMax;
    const auto whole = static_cast<std::int32_t>(edge);  // towards zero: one too many when the edge is whole
    return static_cast<Integer>(static_cast<float>(whole) < edge ? whole : whole - 1);
}

}  // namespace

void melon_pass(Form1& f) {
    // the player's far edges are single-precision sums of the control's size
    const float player_width = f.player.Width;
    const float player_height = f.player.Height;
    const std::size_t last = std::min({static_cast<std::size_t>(std::max<Integer>(f.melon_count, 0)),
                                       f.melon_rects.size() - std::min<std::size_t>(f.melon_rects.size(), 1),
                                       f.Melon.size() - std::min<std::size_t>(f.Melon.size(), 1)});
    // Only a melon that reaches into the player's span in whole twips can pass the test
    // below, so the others are passed over in a quick look ahead.
    const Integer reach_x = whole_twips_below(static_cast<float>(f.pos_x) + player_width);
    const Integer reach_y = whole_twips_below(static_cast<float>(f.pos_y) + player_height);
    const Rect* rects = f.melon_rects.data();
    for (std::size_t i = FirstReaching(f.pos_x, f.pos_y, reach_x, reach_y, rects, 1, last + 1); i <= last;
         i = FirstReaching(f.pos_x, f.pos_y, reach_x, reach_y, rects, i + 1, last + 1)) {
        if (!f.Melon[i].Visible) continue;  // (taken melons are most of the list late in a level)
        const Rect& r = f.melon_rects[i];
        if (f.pos_x < add(r.left, r.width) && static_cast<float>(f.pos_x) + player_width > static_cast<float>(r.left) &&
            f.pos_y < add(r.top, r.height) && static_cast<float>(f.pos_y) + player_height > static_cast<float>(r.top)) {
            f.melons_got = add(f.melons_got, 1);
            f.Melon[i].Visible = false;
            f.points = add(f.points, 1);
            write_points_label(f);
        }
    }
}

}  // namespace zorblax
