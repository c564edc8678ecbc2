#pragma once
// The game's whole numbers are 16-bit. Every sum, difference and product on them is
// worked out in 32 bits and saturated at the 16-bit limits, so a runaway value sticks
// at the limit instead of wrapping round or invoking undefined behaviour.

#include <cmath>
#include <cstdint>
#include <limits>

namespace zorblax {

using Integer = std::int16_t;

constexpr Integer kIntegerMax = std::numeric_limits<Integer>::max();
constexpr Integer kIntegerMin = std::numeric_limits<Integer>::min();

constexpr Integer saturate(std::int64_t v) {
    if (v > kIntegerMax) return kIntegerMax;
    if (v < kIntegerMin) return kIntegerMin;
    return static_cast<Integer>(v);
}

constexpr Integer add(Integer a, Integer b) { return saturate(std::int32_t{a} + b); }
constexpr Integer sub(Integer a, Integer b) { return saturate(std::int32_t{a} - b); }
constexpr Integer mul(Integer a, Integer b) { return saturate(std::int32_t{a} * b); }
constexpr Integer neg(Integer a) { return saturate(-std::int32_t{a}); }

// "Rounded": to the nearest whole number, a half going to the even neighbour
// (nearbyint under the default rounding mode), then saturated. NaN gives 0.
inline Integer rounded(double v) {
    if (std::isnan(v)) return 0;
    if (v >= kIntegerMax) return kIntegerMax;
    if (v <= kIntegerMin) return kIntegerMin;
    // Within the 16-bit range, adding and taking away 1.5 x 2^52 leaves no bits below the
    // point, rounded as nearbyint rounds (the box pass rounds on every tick, and the
    // library call costs more than the rest of its sums).
    constexpr double kWhole = 0x1.8p52;
    const double r = (v + kWhole) - kWhole;
    if (r >= kIntegerMax) return kIntegerMax;
    if (r <= kIntegerMin) return kIntegerMin;
    return static_cast<Integer>(r);
}

}  // namespace zorblax
