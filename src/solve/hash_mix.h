#pragma once
// Folds one more word into a running 64-bit digest. The search merges states by these
// digests, the rater tells rests apart by them and seeds each try's chance from them, so
// a value that differs in one bit must give a digest that differs all over: a combining
// step, then a full avalanche of the result.

#include <cstdint>

namespace zorblax {

constexpr std::uint64_t hash_mix(std::uint64_t h, std::uint64_t v) {
    h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    h ^= h >> 31;
    h *= 0xBF58476D1CE4E5B9ull;
    return h ^ (h >> 29);
}

}  // namespace zorblax
