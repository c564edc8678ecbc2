#include "game/melon_pass.h"

#include <cstdio>

namespace zorblax {

void write_points_label(Form1& f) {
    char text[24];
    const int length = std::snprintf(text, sizeof text, "Points: %d", int{f.points});
    f.points_box.Caption.assign(text, static_cast<std::size_t>(length));
}

void melon_pass(Form1& f) {
    const Integer count = f.melon_count;
    // the player's far edges are single-precision sums of the control's size
    const float player_width = f.player.Width;
    const float player_height = f.player.Height;
    for (Integer i = 1; i <= count; ++i) {
        const auto index = static_cast<std::size_t>(i);
        if (index >= f.melon_rects.size() || index >= f.Melon.size()) break;
        const Rect& r = f.melon_rects[index];
        if (f.pos_x < add(r.left, r.width) && static_cast<float>(f.pos_x) + player_width > static_cast<float>(r.left) &&
            f.pos_y < add(r.top, r.height) && static_cast<float>(f.pos_y) + player_height > static_cast<float>(r.top) &&
            f.Melon[index].Visible) {
            f.melons_got = add(f.melons_got, 1);
            f.Melon[index].Visible = false;
            f.points = add(f.points, 1);
            write_points_label(f);
        }
    }
}

}  // namespace zorblax
