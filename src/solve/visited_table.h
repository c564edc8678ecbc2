#pragma once
// States already reached, by a 64-bit digest of their merge key, with the earliest
// tick each was reached at. Open addressing in two plain arrays, so that millions of
// entries cost little more than their twelve bytes each.

#include <cstdint>
#include <vector>

namespace zorblax {

class VisitedTable {
public:
    VisitedTable() : digests_(kFirstCapacity, kEmpty), ticks_(kFirstCapacity, 0) {}

    // Notes `digest` as reached at `tick`. True when it is new or now reached earlier
    // than before (the state is worth expanding again); false when known no later.
    bool improve(std::uint64_t digest, std::int32_t tick) {
        if (digest == kEmpty) digest = 1;  // the one digest value that marks a free slot
        if ((size_ + 1) * 3 > digests_.size() * 2) grow();
        const std::size_t i = find(digest);
        if (digests_[i] == digest) {
            if (tick >= ticks_[i]) return false;
            ticks_[i] = tick;
            return true;
        }
        digests_[i] = digest;
        ticks_[i] = tick;
        ++size_;
        return true;
    }

    std::size_t size() const { return size_; }

private:
    static constexpr std::size_t kFirstCapacity = 1u << 16;
    static constexpr std::uint64_t kEmpty = 0;

    // The slot holding `digest`, or the free slot where it belongs.
    std::size_t find(std::uint64_t digest) const {
        const std::size_t mask = digests_.size() - 1;
        std::size_t i = static_cast<std::size_t>(digest) & mask;
        while (digests_[i] != kEmpty && digests_[i] != digest) i = (i + 1) & mask;
        return i;
    }

    void grow() {
        std::vector<std::uint64_t> old_digests(digests_.size() * 2, kEmpty);
        std::vector<std::int32_t> old_ticks(ticks_.size() * 2, 0);
        old_digests.swap(digests_);
        old_ticks.swap(ticks_);
        for (std::size_t j = 0; j < old_digests.size(); ++j) {
            if (old_digests[j] == kEmpty) continue;
            const std::size_t i = find(old_digests[j]);
            digests_[i] = old_digests[j];
            ticks_[i] = old_ticks[j];
        }
    }

    std::vector<std::uint64_t> digests_;
    std::vector<std::int32_t> ticks_;
    std::size_t size_ = 0;
};

}  // namespace zorblax
