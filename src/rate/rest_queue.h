#pragma once
// The rests found while a route is planned, and the queue that says which to take next:
// the one whose hardest move on the way there is most likely to succeed, then the one
// that cost the fewest lives, then the one with the least way to go. Once the planner
// hurries, the least way comes first.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <tuple>
#include <vector>

#include "game/form.h"
#include "rate/move.h"
#include "rate/timing_model.h"

namespace zorblax {

struct RestNode {
    explicit RestNode(Game at) : game(std::move(at)) {}
    Game game;
    std::int32_t tick = 0;
    int parent = -1;
    Move move;  // from the parent's rest to this one
    MoveOdds odds;
    double weakest = 1;  // success of the hardest move on the way here
    double lives = 0;    // expected lives lost on the way here
    float way = 0;       // twips still to go, a melon counted as its worth
    bool finished = false;
    bool expanded = false;
    bool polished = false;  // the move here has been polished, or needs no polish
    bool verified = false;  // the move here has been tried again on other draws
};

struct QueueEntry {
    double weakest, lives;
    float way;
    std::size_t node;
    // the best entry on top: strongest weakest move, then fewest lives, then least way
    bool operator<(const QueueEntry& o) const {
        return std::tie(weakest, o.lives, o.way) < std::tie(o.weakest, lives, way);
    }
};

// Odds and lives as a person tells them apart: in steps of kOddsStep, odds within a step
// of sure counted sure.
double odds_step(double odds);
double lives_step(double lives);

class RestQueue {
public:
    std::size_t size() const { return nodes_.size(); }
    RestNode& operator[](std::size_t i) { return nodes_[i]; }
    const RestNode& operator[](std::size_t i) const { return nodes_[i]; }

    // The rest the route starts from, the first taken.
    void start(RestNode root);
    // A rest a move reaches: a new rest, or a better way to one already found (the same
    // box, place and melons) that has not been taken yet; any other is dropped.
    void offer(RestNode child);
    // Queues rest `index` again: the move there has changed.
    void requeue(std::size_t index) { push(entry_of(nodes_[index], index)); }

    bool empty() const { return queue_.empty(); }
    QueueEntry pop();
    // False when the entry's rest has been taken since, or its figures have changed.
    bool current(const QueueEntry& entry) const;

    // From now on the least way to go comes first.
    void hurry();
    bool hurried() const { return hurry_; }
    // Settles every rest's figures from its moves' odds again and queues anew each rest
    // not yet taken.
    void reweigh();

private:
    bool before(const QueueEntry& a, const QueueEntry& b) const;  // a comes out after b
    static QueueEntry entry_of(const RestNode& n, std::size_t index) {
        return {odds_step(n.weakest), lives_step(n.lives), n.way, index};
    }
    void push(const QueueEntry& e);

    std::deque<RestNode> nodes_;
    std::map<std::uint64_t, std::size_t> by_key_;
    std::vector<QueueEntry> queue_;  // a heap, ordered by `before`
    bool hurry_ = false;             // the budget is half spent: head for the finish
};

}  // namespace zorblax
