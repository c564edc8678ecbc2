#include "rate/shared_prefix_play.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "play/sim_run.h"

namespace zorblax {

namespace {

// Where a sequence stands: its run, and the ticks of that run already played.
struct Cursor {
    std::size_t sequence;
    std::size_t run = 0;
    std::int64_t into_run = 0;
};

class PrefixPlayer {
public:
    PrefixPlayer(const std::vector<std::vector<InputRun>>& sequences, const PlayTick& play_tick,
                 const StopAfterTick& stop, const SequenceEnd& end)
        : sequences_(sequences), play_tick_(play_tick), stop_(stop), end_(end) {}

    // Plays the group of sequences that share every tick up to `game`, `played` ticks
    // from the start, and may use up `game`.
    void play(Game& game, std::int32_t played, std::vector<Cursor> group) {
        for (;;) {
            // the sequences that end here get the game as it stands, a copy unless last
            std::erase_if(group, [&](Cursor& c) {
                if (next_keys(c) != nullptr) return false;
                ended_.push_back(c.sequence);
                return true;
            });
            finish_ended(game, group.empty(), false);
            if (group.empty()) return;
            // part the group by the keys of its next tick; all but one part play on a copy
            const HeldKeys keys = *next_keys(group.front());
            const auto other_begin = std::stable_partition(
                group.begin(), group.end(), [&](Cursor& c) { return *next_keys(c) == keys; });
            if (other_begin != group.end()) {
                std::vector<Cursor> other(other_begin, group.end());
                group.erase(other_begin, group.end());
                Game copy = game;
                play(copy, played, std::move(other));
            }
            // the ticks until the next sequence's run ends are the same for the whole group
            std::int64_t shared = std::numeric_limits<std::int64_t>::max();
            for (const Cursor& c : group)
                shared = std::min(shared, sequences_[c.sequence][c.run].ticks - c.into_run);
            for (std::int64_t t = 0; t < shared; ++t) {
                hold_keys(game.form, keys);
                play_tick_(game, ++played);
                if (stop_(game)) {
                    for (const Cursor& c : group) ended_.push_back(c.sequence);
                    finish_ended(game, true, true);
                    return;
                }
            }
            for (Cursor& c : group) c.into_run += shared;
        }
    }

private:
    const HeldKeys* next_keys(Cursor& c) const {
        const std::vector<InputRun>& runs = sequences_[c.sequence];
        while (c.run < runs.size() && c.into_run >= runs[c.run].ticks) {
            ++c.run;
            c.into_run = 0;
        }
        return c.run < runs.size() ? &runs[c.run].keys : nullptr;
    }
    // Hands `game` to each sequence in `ended_`: copies, but the last gets `game` itself
    // when nothing else plays on from it.
    void finish_ended(Game& game, bool game_free, bool stopped) {
        for (std::size_t k = 0; k < ended_.size(); ++k) {
            if (game_free && k + 1 == ended_.size()) {
                end_(ended_[k], game, stopped);
            } else {
                Game copy = game;
                end_(ended_[k], copy, stopped);
            }
        }
        ended_.clear();
    }

    const std::vector<std::vector<InputRun>>& sequences_;
    const PlayTick& play_tick_;
    const StopAfterTick& stop_;
    const SequenceEnd& end_;
    std::vector<std::size_t> ended_;
};

}  // namespace

void play_sharing_prefixes(const Game& start, const std::vector<std::vector<InputRun>>& sequences,
                           const PlayTick& play_tick, const StopAfterTick& stop, const SequenceEnd& end) {
    std::vector<Cursor> all;
    all.reserve(sequences.size());
    for (std::size_t i = 0; i < sequences.size(); ++i) all.push_back({i});
    Game game = start;
    PrefixPlayer(sequences, play_tick, stop, end).play(game, 0, std::move(all));
}

}  // namespace zorblax
