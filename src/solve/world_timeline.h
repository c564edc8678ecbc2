#pragma once
// The part of a level that runs on by itself: the guards, the random generator that
// draws their steps, butter time and its bar. With a fixed seed and no life lost it is
// the same at a given tick whatever the player did, so one record per tick serves
// every branch of a search.

#include <cstdint>
#include <string_view>
#include <vector>

#include "game/form.h"

namespace zorblax {

class WorldTimeline {
public:
    // Starts the record with the game as it stands at tick 0.
    explicit WorldTimeline(const Game& start);

    std::int32_t known_ticks() const { return static_cast<std::int32_t>(butter_time_.size()); }

    // Writes the world as it was at `tick` (no more than known_ticks() - 1) into `game`.
    void restore(Game& game, std::int32_t tick) const;
    // Writes only what the guards' walk of `tick` leaves (their places, headings and
    // pictures, and the generator), for tick_after_walk to play the rest of the tick.
    void restore_walk(Game& game, std::int32_t tick) const;

    // Records the world of `game` as tick `tick`. A tick recorded before is compared
    // instead: false when it differs, i.e. the player's inputs have changed the world.
    bool record(const Game& game, std::int32_t tick);

    bool has_guards() const { return !guards_.empty(); }
    // The boxes whose guards take part in play.
    const std::vector<std::size_t>& guard_boxes() const { return guards_; }

private:
    std::vector<std::size_t> guards_;  // indices of the visible guards
    std::vector<Random> random_;
    std::vector<Integer> butter_time_, bar_tick_;
    std::vector<float> bar_height_;
    // per tick, one entry per visible guard
    std::vector<float> guard_left_;
    std::vector<std::uint8_t> heading_right_;
    std::vector<std::string_view> picture_;
};

}  // namespace zorblax
