#pragma once
// How much way is left before a level is won: from where the player is to one of the
// melons still there, on round all the others in the best order, and then to the exit.
// Taking the melons in the wrong order (dropping past one that cannot be climbed back
// to) shows at once as way that cannot be gone, instead of only later as a dead end.

#include <cstdint>
#include <vector>

#include "game/form.h"
#include "solve/navigation_grid.h"
#include "solve/player_state.h"

namespace zorblax {

// Twips: the exit is touched from beside it, so its goal reaches this far round it.
inline constexpr Integer kExitReach = 60;

class MelonTour {
public:
    // Levels with up to this many melons get the best order; with more, each next
    // melon is the nearest one.
    static constexpr std::size_t kMostMelonsOrdered = 16;

    // Past `deadline` the tour is left unfinished, fit only to be thrown away. The ways
    // to the melons and the exit are worked out on `threads` threads, side by side.
    MelonTour(const NavigationGrid& grid, const Form1& form, const Deadline& deadline = {}, unsigned threads = 1);

    // Twips of way, or NavigationGrid::kUnreachable when some of it cannot be gone.
    float way_left(Integer pos_x, Integer pos_y, const MelonSet& taken) const;

    // Twips of way to the nearest melon still there, or to the exit when none is left.
    float way_to_next(Integer pos_x, Integer pos_y, const MelonSet& taken) const;

    // The longest way that can be gone from anywhere on the grid to any goal.
    float longest_leg() const { return longest_leg_; }

private:
    float tour_from(std::size_t first, std::uint32_t rest) const;  // after taking `first`, `rest` to go
    float nearest_tour_from(std::size_t first, std::vector<std::uint8_t> rest) const;

    const NavigationGrid& grid_;
    std::size_t melons_ = 0;
    std::vector<std::vector<float>> melon_fields_;  // index m: the way to melon m + 1
    std::vector<float> exit_field_;
    std::vector<float> between_;  // [a * melons_ + b]: from where melon a is taken to melon b
    std::vector<float> to_exit_;  // [a]: from where melon a is taken to the exit
    std::vector<float> tours_;    // [rest * melons_ + m]: from melon m, round `rest`, to the exit
    float longest_leg_ = 0;
};

}  // namespace zorblax
