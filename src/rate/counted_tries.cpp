#include "rate/counted_tries.h"

#include <algorithm>

namespace zorblax {

// Of `tries` with `to_beat` wanted, the target is out of reach once tries - failures <
// to_beat: at the first try by which most_failures = tries - to_beat + 1 have failed.
CountedTries::CountedTries(int tries, int to_beat)
    : tries_(tries),
      most_failures_(to_beat > 0 ? tries - to_beat + 1 : tries + 1),
      needed_(most_failures_ <= 0 ? std::min(tries, 1) : tries) {}

void CountedTries::failed(int index) {
    if (most_failures_ <= 0 || most_failures_ > tries_) return;  // they stop at the first try, or never
    const std::lock_guard hold(lock_);
    failed_.insert(std::upper_bound(failed_.begin(), failed_.end(), index), index);
    if (static_cast<int>(failed_.size()) >= most_failures_)
        needed_ = std::min(needed_.load(), failed_[static_cast<std::size_t>(most_failures_ - 1)] + 1);
}

}  // namespace zorblax
