#include "game/random.h"

#include <cmath>
#include <cstdint>

#include "game/platform.h"

namespace zorblax {

std::uint64_t Random::mix(std::uint64_t v) {
    // splitmix64 finaliser: spreads every bit of v over the whole word
    v += 0x9E3779B97F4A7C15ull;
    v = (v ^ (v >> 30)) * 0xBF58476D1CE4E5B9ull;
    v = (v ^ (v >> 27)) * 0x94D049BB133111EBull;
    return v ^ (v >> 31);
}

void Random::foldClock(Platform& platform) { state_ = mix(state_ ^ platform.clockReading()); }

float Random::drawUnit() {
    state_ = mix(state_);
    // the top 24 bits make an exact single-precision fraction below 1
    return static_cast<float>(state_ >> 40) * (1.0f / 16777216.0f);
}

namespace {

// Floor of a draw's value without a library call: the values drawn here are small, and
// truncation only needs mending below zero.
double floor_of(double x) {
    constexpr double kExactLimit = 1e15;
    if (!(x > -kExactLimit && x < kExactLimit)) return std::floor(x);
    const auto whole = static_cast<double>(static_cast<std::int64_t>(x));
    return whole > x ? whole - 1.0 : whole;
}

// A bound pair with low > high has no value to give; rather than loop for ever the
// draw gives low. No caller passes such bounds.
constexpr int kMaxRedraws = 64;
}  // namespace

Integer RandomBetween(Random& random, Platform& platform, Integer low, Integer high) {
    if (low > high) return low;
    const float span = static_cast<float>(std::int32_t{high} - low + 1);
    for (int attempt = 0; attempt < kMaxRedraws; ++attempt) {
        random.reseedFromClock(platform);
        const float r = random.drawUnit();
        const float product = span * r;  // rounded to single precision
        const float sum = product + static_cast<float>(low);
        const double n = floor_of(sum);
        if (n <= high && n >= low) return static_cast<Integer>(n);
    }
    return low;
}

Integer RandomBetween(Random& random, Platform& platform, double low, double high) {
    if (!(low <= high)) return rounded(low);
    for (int attempt = 0; attempt < kMaxRedraws; ++attempt) {
        random.reseedFromClock(platform);
        const double r = random.drawUnit();
        const double n = floor_of((high - low + 1.0) * r + low);
        if (n <= high && n >= low) {
            // n is whole already: only the 16-bit limits remain to be kept
            if (n >= kIntegerMax) return kIntegerMax;
            if (n <= kIntegerMin) return kIntegerMin;
            return static_cast<Integer>(n);
        }
    }
    return rounded(low);
}

}  // namespace zorblax
