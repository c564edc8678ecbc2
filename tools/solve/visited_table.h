#pragma once
// States already reached, by a 64-bit digest of their merge key, with the earliest
// tick each was reached at. Open addressing, so that millions of entries cost little
// more than their sixteen bytes each.

#include <cstdint>
#include <vector>

namespace zorblax {

class VisitedTable {
public:
    VisitedTable() { slots_.resize(kFirstCapacity); }

    // Notes `digest` as reached at `tick`. True when it is new or now reached earlier
    // than before (the state is worth expanding again); false when known no later.
    bool improve(std::uint64_t digest, std::int32_t tick) {
        if ((size_ + 1) * 2 > slots_.size()) grow();
        Slot* slot = find(digest);
        if (slot->digest == digest && slot->used) {
            if (tick >= slot->tick) return false;
            slot->tick = tick;
            return true;
        }
        *slot = {digest, tick, true};
        ++size_;
        return true;
    }

    std::size_t size() const { return size_; }

private:
    static constexpr std::size_t kFirstCapacity = 1u << 16;
    struct Slot {
        std::uint64_t digest = 0;
        std::int32_t tick = 0;
        bool used = false;
    };

    Slot* find(std::uint64_t digest) {
        const std::size_t mask = slots_.size() - 1;
        std::size_t i = static_cast<std::size_t>(digest) & mask;
        while (slots_[i].used && slots_[i].digest != digest) i = (i + 1) & mask;
        return &slots_[i];
    }

    void grow() {
        std::vector<Slot> old(slots_.size() * 2);
        old.swap(slots_);
        for (const Slot& s : old)
            if (s.used) *find(s.digest) = s;
    }

    std::vector<Slot> slots_;
    std::size_t size_ = 0;
};

}  // namespace zorblax
