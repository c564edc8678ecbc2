#pragma once
// The game's clock: every speed, jump and count-down of the rules is counted in ticks.

#include <cstdint>

namespace zorblax {

constexpr std::int64_t kTicksPerSecond = 64;

}  // namespace zorblax
