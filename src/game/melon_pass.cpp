#include "game/melon_pass.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "game/rect_index.h"

namespace zorblax {

void write_points_label(Form1& f) {
    char text[24];
    const int length = std::snprintf(text, sizeof text, "Points: %d", int{f.points});
    f.points_box.Caption.assign(text, static_cast<std::size_t>(length));
}

namespace {

// The melons' index, kept from pass to pass and checked against the melons every time,
// as the boxes' is. None for more melons than one index holds.
const RectIndex* melon_index(const std::vector<Rect>& rects, std::size_t end) {
    if (end > RectIndex::kMostRects) return nullptr;
    thread_local RectIndex index;
    if (!index.built_from(rects, end)) index.build(rects, end);
    return &index;
}

// A closed span of whole twips around the single-precision span from `start` to
// `start + length`, or the whole range for a length beyond it (or no number at all).
void float_span(Integer start, float length, std::int32_t& low, std::int32_t& high) {
    constexpr float kLongest = 65536;  // twips: no span in the 16-bit range is longer
    if (!(length > -kLongest && length < kLongest)) {
        low = kIntegerMin;
        high = kIntegerMax;
        return;
    }
    // the whole twips either side of the end, and one more for the rounding of the sum
    const auto whole = static_cast<std::int32_t>(length);
    low = std::min<std::int32_t>(start, start + whole - 2);
    high = std::max<std::int32_t>(start, start + whole + 2);
}

}  // namespace

void melon_pass(Form1& f) {
    const std::size_t end = std::min({static_cast<std::size_t>(std::max<Integer>(f.melon_count, 0)) + 1,
                                      f.melon_rects.size(), f.Melon.size()});
    // the player's far edges are single-precision sums of the control's size
    const float player_width = f.player.Width;
    const float player_height = f.player.Height;
    auto collect = [&](std::size_t i) {
        const Rect& r = f.melon_rects[i];
        if (f.pos_x < add(r.left, r.width) && static_cast<float>(f.pos_x) + player_width > static_cast<float>(r.left) &&
            f.pos_y < add(r.top, r.height) && static_cast<float>(f.pos_y) + player_height > static_cast<float>(r.top) &&
            f.Melon[i].Visible) {
            f.melons_got = add(f.melons_got, 1);
            f.Melon[i].Visible = false;
            f.points = add(f.points, 1);
            write_points_label(f);
        }
    };
    const RectIndex* index = melon_index(f.melon_rects, end);
    if (index == nullptr) {
        for (std::size_t i = 1; i < end; ++i) collect(i);
        return;
    }
    // (collecting a melon does not move the player: one look-up serves the whole pass)
    std::int32_t x_low = 0, x_high = 0, y_low = 0, y_high = 0;
    float_span(f.pos_x, player_width, x_low, x_high);
    float_span(f.pos_y, player_height, y_low, y_high);
    for (std::uint64_t near = index->near(x_low, x_high, y_low, y_high) & bits_below(end) & ~bits_below(1);
         near != 0; near &= near - 1)
        collect(static_cast<std::size_t>(std::countr_zero(near)));
}

}  // namespace zorblax
