#pragma once
// Which tries of a move still count when the tries stop as soon as a target number of
// successes is out of reach. Tries run on several threads and fail in any order; the
// tries that count are exactly those a single thread would have played: every one up to
// the first by which too many have failed.

#include <atomic>
#include <mutex>
#include <vector>

namespace zorblax {

class CountedTries {
public:
    // `tries` in all; with `to_beat` above 0 they stop once fewer than that many
    // successes can still be reached.
    CountedTries(int tries, int to_beat);

    // False for a try past the stop: it need not be played.
    bool counts(int index) const { return index < needed_.load(std::memory_order_relaxed); }
    // Tells of a try that failed; any thread may.
    void failed(int index);

private:
    int tries_;
    int most_failures_;  // failures that put the target out of reach
    std::atomic<int> needed_;
    std::mutex lock_;
    std::vector<int> failed_;  // in order of index
};

}  // namespace zorblax
