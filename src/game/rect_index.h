#pragma once
// A broad phase for the box and melon passes: which of a short list of rectangles may
// overlap a given one. The passes test every rectangle of a level on every tick, and
// the rater plays millions of ticks; with the index they test only the few nearby.
//
// The index answers with a superset: every rectangle that overlaps is among the ones
// named, so the passes still make their own exact test on each, in index order, and the
// game plays exactly as it does testing them all.

#include <array>
#include <cstdint>
#include <vector>

#include "game/rect.h"

namespace zorblax {

class RectIndex {
public:
    // Rectangles one index names at most: one bit each of a 64-bit word.
    static constexpr std::size_t kMostRects = 64;

    // Indexes rects[0, end), end at most kMostRects.
    void build(const std::vector<Rect>& rects, std::size_t end);
    // Whether the index was built from rects[0, end) as they are now.
    bool built_from(const std::vector<Rect>& rects, std::size_t end) const {
        if (end != count_ || end > rects.size()) return false;
        for (std::size_t i = 0; i < end; ++i)
            if (!(rects[i] == built_from_[i])) return false;
        return true;
    }

    // Bit i set for rectangle i where it may meet the closed span [x_low, x_high] ×
    // [y_low, y_high] (twips; beyond the 16-bit range counts as at its end). Every
    // rectangle that meets the span is named; a few that do not may be too.
    std::uint64_t near(std::int32_t x_low, std::int32_t x_high, std::int32_t y_low, std::int32_t y_high) const {
        std::uint64_t across = 0, down = 0;
        for (std::int32_t s = slab(x_low); s <= slab(x_high); ++s) across |= columns_[static_cast<std::size_t>(s)];
        for (std::int32_t s = slab(y_low); s <= slab(y_high); ++s) down |= rows_[static_cast<std::size_t>(s)];
        return across & down;
    }

    // The closed span a rectangle covers along one axis, as the game's tests see it:
    // from its start to its saturated end, whichever way round they lie.
    static void span(Integer start, Integer length, std::int32_t& low, std::int32_t& high) {
        const Integer end = add(start, length);
        low = start < end ? start : end;
        high = start < end ? end : start;
    }

private:
    // Slabs 512 twips wide cover the whole 16-bit range: a player-sized rectangle spans
    // two or three of them along each axis, a box seldom more than a few.
    static constexpr int kSlabShift = 9;
    static constexpr std::int32_t kSlabs = 65536 >> kSlabShift;

    static std::int32_t slab(std::int32_t v) {
        v = v < kIntegerMin ? kIntegerMin : v > kIntegerMax ? kIntegerMax : v;
        return (v - kIntegerMin) >> kSlabShift;
    }

    // A rectangle is named where its column and its row both meet the span's; that is
    // as exact as a grid of cells, since rectangles fill the cells between their corners.
    std::array<std::uint64_t, kSlabs> columns_{};
    std::array<std::uint64_t, kSlabs> rows_{};
    // (a plain array: the index is kept per thread, and needs no destructor there)
    std::array<Rect, kMostRects> built_from_{};
    std::size_t count_ = 0;
};

// The set bits below `end` (end at most 64).
constexpr std::uint64_t bits_below(std::size_t end) {
    return end >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << end) - 1;
}

}  // namespace zorblax
