#pragma once
// When the solver must stop. Every loop whose length the level decides (the way maps,
// the melon orders, the search itself) asks it often enough that the solver ends within
// a fraction of a second of its time limit, however large or odd the level.

#include <chrono>

namespace zorblax {

class Deadline {
public:
    using Clock = std::chrono::steady_clock;

    Deadline() = default;  // never passes
    explicit Deadline(Clock::time_point at) : at_(at) {}

    // Reads the clock: about as costly as a few dozen additions, so it may be asked often.
    bool passed() const { return Clock::now() >= at_; }
    Clock::time_point at() const { return at_; }

private:
    Clock::time_point at_ = Clock::time_point::max();
};

}  // namespace zorblax
