#pragma once
// The game's one source of chance: RandomBetween, drawn uniformly between two bounds.

#include <cstdint>

#include "game/integer.h"

namespace zorblax {

class Platform;

// A small xorshift-style generator. In the game every draw is preceded by a reseed from
// the system clock; the reading is folded into the state rather than replacing it, so
// draws made within one tick of the clock still differ. With a fixed seed (the headless
// runner's --seed) the clock is never read and the sequence is the same on every run.
class Random {
public:
    Random() = default;
    explicit Random(std::uint64_t seed) : state_(mix(seed)), fixed_(true) {}

    void reseedFromClock(Platform& platform) {
        if (!fixed_) foldClock(platform);
    }
    float drawUnit();  // uniform in [0, 1), 24 bits of precision
    bool operator==(const Random&) const = default;

private:
    void foldClock(Platform& platform);
    static std::uint64_t mix(std::uint64_t v);
    std::uint64_t state_ = 0x9E3779B97F4A7C15ull;
    bool fixed_ = false;
};

// Integer bounds: the product and the sum are each rounded to single precision.
Integer RandomBetween(Random& random, Platform& platform, Integer low, Integer high);
// Double-precision bounds: the whole expression is double precision.
Integer RandomBetween(Random& random, Platform& platform, double low, double high);

}  // namespace zorblax
