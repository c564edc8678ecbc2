/*
 * Files each rectangle's bit under every 512-twip slab it spans on each axis, so near() only has
 * to combine a few words.
 */
#include "game/rect_index.h"

#include <algorithm>

namespace zorblax {

void RectIndex::build(const std::vector<Rect>& rects, std::size_t end) {
    // A bit index of 64 or more would overrun the word's shift.
    end = std::min({end, rects.size(), kMostRects});
    std::copy(rects.begin(), rects.begin() + static_cast<std::ptrdiff_t>(end), built_from_.begin());
    count_ = end;
    columns_.fill(0);
    rows_.fill(0);
    for (std::size_t i = 0; i < end; ++i) {
        const Rect& r = rects[i];
        const std::uint64_t bit = std::uint64_t{1} << i;
        std::int32_t low = 0, high = 0;
        span(r.left, r.width, low, high);
        // Left 0 and width 600 span 0 to 600: slabs 64 and 65.
        for (std::int32_t s = slab(low); s <= slab(high); ++s) columns_[static_cast<std::size_t>(s)] |= bit;
        span(r.top, r.height, low, high);
        for (std::int32_t s = slab(low); s <= slab(high); ++s) rows_[static_cast<std::size_t>(s)] |= bit;
    }
}

}  // namespace zorblax
