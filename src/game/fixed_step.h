#pragma once
// The game's fixed step: 64 ticks a second against absolute deadlines in integer
// nanoseconds, so the rate never drifts whatever the timer's wake-ups do.

#include <algorithm>
#include <cstdint>

#include "game/tick_rate.h"

namespace zorblax {

constexpr std::int64_t kTickNs = 1'000'000'000 / kTicksPerSecond;  // 15.625 ms, exact
// A wake-up that finds more ticks due than this runs only this many and lets the rest
// go: after a stall the game carries on instead of racing through stale ticks.
constexpr std::int64_t kMaxCatchUpTicks = 4;

class FixedStep {
public:
    // The first tick is due one step after `now`.
    void restart(std::int64_t now) { next_ = now + kTickNs; }

    // The deadline of the next tick.
    std::int64_t next() const { return next_; }

    // How many ticks to run at `now` (0 when woken early), and the deadline moves past
    // every tick that was due, run or dropped.
    std::int64_t take(std::int64_t now) {
        if (now < next_) return 0;
        const std::int64_t due = (now - next_) / kTickNs + 1;
        next_ += due * kTickNs;
        return std::min(due, kMaxCatchUpTicks);
    }

    // Whole milliseconds to wait from `now` for the next deadline, rounded up so that a
    // wake-up is never early.
    std::int64_t waitMs(std::int64_t now) const {
        const std::int64_t ns = next_ - now;
        return ns <= 0 ? 0 : (ns + 999'999) / 1'000'000;
    }

private:
    std::int64_t next_ = kTickNs;
};

}  // namespace zorblax
