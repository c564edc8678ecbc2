#pragma once
// Axis-aligned rectangle tests on whole twips. Edges that only touch do not overlap.

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "game/integer.h"
#include "game/rect.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace zorblax {

enum class Side : unsigned char { Left, Right, Top, Bottom };

// (inline: the box pass asks it of every box on every tick)
constexpr bool Overlap(const Rect& a, const Rect& b) {
    return add(a.left, a.width) > b.left && add(a.top, a.height) > b.top && a.top < add(b.top, b.height) &&
           a.left < add(b.left, b.width);
}

#if defined(__SSE2__)
// x and y in the lanes of a rectangle's left and top, for both rectangles of 16 bytes
// (and in the width and height lanes too, which the scans below never read).
inline __m128i LeftTopLanes(Integer x, Integer y) {
    const auto pair = static_cast<std::uint32_t>(static_cast<std::uint16_t>(x)) |
                      static_cast<std::uint32_t>(static_cast<std::uint16_t>(y)) << 16;
    return _mm_set1_epi32(static_cast<int>(pair));
}
#endif

// The first of rects[from, end) that `a` overlaps, or `end` when none does: the same
// answer as asking Overlap of each in turn. Where the processor has 16-bit lanes, two
// rectangles are asked at a time, with the same saturating sums and signed comparisons;
// the box pass asks it of every box on every tick.
inline std::size_t FirstOverlap(const Rect& a, const Rect* rects, std::size_t from, std::size_t end) {
    std::size_t i = from;
#if defined(__SSE2__)
    static_assert(sizeof(Rect) == 4 * sizeof(Integer) && std::is_standard_layout_v<Rect>,
                  "a Rect is its four Integers: left, top, width, height");
    // a's far edges, and its near edges, in the lanes of each rectangle's left and top
    const Integer right = add(a.left, a.width), bottom = add(a.top, a.height);
    const __m128i far = LeftTopLanes(right, bottom);
    const __m128i near = LeftTopLanes(a.left, a.top);
    for (; i + 2 <= end; i += 2) {
        const __m128i lanes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(rects + i));
        // each rectangle's right and bottom edges, under its left and top
        const __m128i edges = _mm_adds_epi16(lanes, _mm_srli_epi64(lanes, 32));
        const __m128i both = _mm_and_si128(_mm_cmpgt_epi16(far, lanes), _mm_cmpgt_epi16(edges, near));
        // (a rectangle overlaps when its left and top lanes, four bytes, are all set)
        const int set = _mm_movemask_epi8(both);
        if ((set & 0x000F) == 0x000F) return i;
        if ((set & 0x0F00) == 0x0F00) return i + 1;
    }
#endif
    for (; i < end; ++i)
        if (Overlap(a, rects[i])) return i;
    return end;
}

// Whether `r` reaches into the span from (left, top) to (reach_x, reach_y), both ends
// included: its left and top edges at most the reach, its right and bottom edges (its
// saturated sums) beyond left and top.
constexpr bool Reaches(const Rect& r, Integer left, Integer top, Integer reach_x, Integer reach_y) {
    return r.left <= reach_x && r.top <= reach_y && add(r.left, r.width) > left && add(r.top, r.height) > top;
}

// The first of rects[from, end) that Reaches the span, or `end`; two at a time where the
// processor has 16-bit lanes, like FirstOverlap.
inline std::size_t FirstReaching(Integer left, Integer top, Integer reach_x, Integer reach_y, const Rect* rects,
                                 std::size_t from, std::size_t end) {
    std::size_t i = from;
#if defined(__SSE2__)
    const __m128i reach = LeftTopLanes(reach_x, reach_y);
    const __m128i near = LeftTopLanes(left, top);
    for (; i + 2 <= end; i += 2) {
        const __m128i lanes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(rects + i));
        const __m128i edges = _mm_adds_epi16(lanes, _mm_srli_epi64(lanes, 32));
        const __m128i both = _mm_andnot_si128(_mm_cmpgt_epi16(lanes, reach), _mm_cmpgt_epi16(edges, near));
        const int set = _mm_movemask_epi8(both);
        if ((set & 0x000F) == 0x000F) return i;
        if ((set & 0x0F00) == 0x0F00) return i + 1;
    }
#endif
    for (; i < end; ++i)
        if (Reaches(rects[i], left, top, reach_x, reach_y)) return i;
    return end;
}

// The side of `a` at which `b` meets it: Bottom means `a` stands on `b`, Right means
// `b` touches a's right side. The depths are rough (a rectangle spanning the other's
// whole height counts from the top), and ties go to the horizontal answer.
Side ContactSide(const Rect& a, const Rect& b);

}  // namespace zorblax
