/*
 * Hands out the rests found so far, best first, from a heap of small entries that each hold an
 * index into `nodes_` and a snapshot of that rest's figures. A changed rest does not have its
 * entry edited: another is pushed, so whoever pops has to check the entry with `current` and skip
 * a stale one. `offer` looks rests up in `by_key_`, so that a second way to the same place
 * competes with the first instead of adding a node.
 */
#include "rate/rest_queue.h"

#include <algorithm>
#include <cmath>

#include "rate/rest.h"
#include "rate/route_tuning.h"
#include "solve/hash_mix.h"

namespace zorblax {

namespace {

// Rests on the same box this near (and with the same melons) are taken to be the same
// rest: a person walks that far without a second thought.
constexpr Integer kRestCellX = 1800;  // twips

// The place counts by cell: 0 and 1799 twips fall in cell 0 but 1800 in cell 1, so close
// neighbours can still get different keys.
std::uint64_t rest_key(const Form1& f, const PlayerState& s, bool finished) {
    std::uint64_t h = finished ? 0x51ED27u : 0x7A3Du;
    h = hash_mix(h, static_cast<std::uint32_t>(box_under(f, s.pos_x, s.pos_y)));
    h = hash_mix(h, static_cast<std::uint32_t>(s.pos_x / kRestCellX));
    for (const auto word : s.melons_taken.bits) h = hash_mix(h, word);
    return h;
}

}  // namespace

double odds_step(double odds) { return odds >= 1 - kOddsStep ? 1 : std::floor(odds / kOddsStep) * kOddsStep; }
double lives_step(double lives) { return std::round(lives / kOddsStep) * kOddsStep; }

bool RestQueue::before(const QueueEntry& a, const QueueEntry& b) const {
    // The heap keeps its greatest entry on top, so the entry with more way to go is the lesser
    // one; on a tie, the one with lower odds, then with more lives lost.
    if (hurry_) return std::tie(a.way, b.weakest, a.lives) > std::tie(b.way, a.weakest, b.lives);
    return a < b;
}

void RestQueue::push(const QueueEntry& e) {
    queue_.push_back(e);
    std::push_heap(queue_.begin(), queue_.end(), [this](const auto& a, const auto& b) { return before(a, b); });
}

QueueEntry RestQueue::pop() {
    std::pop_heap(queue_.begin(), queue_.end(), [this](const auto& a, const auto& b) { return before(a, b); });
    const QueueEntry e = queue_.back();
    queue_.pop_back();
    return e;
}

bool RestQueue::current(const QueueEntry& entry) const {
    const RestNode& node = nodes_[entry.node];
    return !node.expanded && entry.weakest == odds_step(node.weakest) && entry.lives == lives_step(node.lives);
}

void RestQueue::start(RestNode root) {
    nodes_.push_back(std::move(root));
    push({1, 0, nodes_[0].way, 0});
}

void RestQueue::offer(RestNode child) {
    const std::uint64_t key = rest_key(child.game.form, capture_player(child.game.form), child.finished);
    const auto known = by_key_.find(key);
    if (known != by_key_.end()) {
        RestNode& old = nodes_[known->second];
        // The unrounded figures decide: the child wins with a higher `weakest`, or with the same
        // one and fewer lives. A rest already taken stays, as others may name it as their parent.
        if (old.expanded || std::tie(old.weakest, child.lives) >= std::tie(child.weakest, old.lives)) return;
        old = std::move(child);
        push(entry_of(old, known->second));
        return;
    }
    by_key_[key] = nodes_.size();
    nodes_.push_back(std::move(child));
    const RestNode& added = nodes_.back();
    push(entry_of(added, nodes_.size() - 1));
}

void RestQueue::hurry() {
    hurry_ = true;
    // A heap built in one order is not a heap in the other, so the waiting entries are arranged
    // anew before the next push or pop.
    std::make_heap(queue_.begin(), queue_.end(), [this](const auto& a, const auto& b) { return before(a, b); });
}

void RestQueue::reweigh() {
    // a rest's figures come from its parent's: settle them again in as many passes as
    // the longest chain of rests needs (usually two; a replaced rest may come before
    // its parent)
    for (bool changed = true; changed;) {
        changed = false;
        for (RestNode& node : nodes_) {
            if (node.parent < 0) continue;
            const RestNode& parent = nodes_[static_cast<std::size_t>(node.parent)];
            // From a parent at 0.9 with 0.1 lives, a move of 0.7 costing 0.2 lives leads to 0.7
            // and 0.3.
            const double weakest = std::min(parent.weakest, node.odds.success());
            const double lives = parent.lives + node.odds.expected_lives();
            if (weakest != node.weakest || lives != node.lives) {
                node.weakest = weakest;
                node.lives = lives;
                changed = true;
            }
        }
    }
    queue_.clear();
    for (std::size_t i = 0; i < nodes_.size(); ++i)
        if (!nodes_[i].expanded) push(entry_of(nodes_[i], i));
}

}  // namespace zorblax
