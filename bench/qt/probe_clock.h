#pragma once
// The probes report moments on the system's monotonic clock, the one the measuring
// script reads before it starts them.

#include <chrono>
#include <cstdint>

namespace zorblax::bench {

inline std::int64_t monotonicNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace zorblax::bench
