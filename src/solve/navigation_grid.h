#pragma once
// The search's sense of direction: how far the player's position is from a goal when it
// has to go round the boxes. Positions (the player's top-left corner) are sampled on a
// square grid; a sample is open when the player standing there would not overlap a
// box, with half a cell of slack so that every gap the player fits through stays open.
// The way may rise only where something carries the player up: a box top less than a
// jump's height below (not too far to the side), or a box side to wall-jump from.
// Climbing counts double even there.

#include <cstdint>
#include <vector>

#include "game/form.h"
#include "solve/deadline.h"

namespace zorblax {

class NavigationGrid {
public:
    static constexpr float kUnreachable = 1e9f;

    // `cell` in twips. The grid covers the level's boxes, melons and start with room
    // around them, never beyond the world's edge. Past `deadline` it is left unfinished.
    NavigationGrid(const Form1& form, Integer cell, const Deadline& deadline = {});

    // How many samples the grid of `form` has with `cell`, without making it.
    static std::size_t sample_count(const Form1& form, Integer cell);

    // Distances in twips from every sample to the nearest sample from which the
    // player's rectangle overlaps `goal` grown by `reach` twips on each side. Past
    // `deadline` the distances are left unfinished.
    std::vector<float> distances_to(const Rect& goal, Integer reach, const Deadline& deadline = {}) const;

    // The distance from a position, looked up in a field made by distances_to. Outside
    // the grid, the straight way back to its edge is added.
    float distance_at(const std::vector<float>& field, Integer pos_x, Integer pos_y) const;

    // The least distance in a field over the samples from which the player overlaps
    // `goal` grown by `reach`: how far it is onwards from where that goal is taken.
    float distance_from(const std::vector<float>& field, const Rect& goal, Integer reach) const;

    // The largest distance below kUnreachable in a field.
    static float farthest(const std::vector<float>& field);

    std::size_t samples() const { return open_.size(); }  // the length of every field

private:
    struct Extent {
        std::int32_t x0, y0, nx, ny;  // twips of sample (0, 0); samples across and down
    };
    static Extent extent_of(const Form1& form, std::int32_t cell);

    struct SampleRange {
        std::int32_t ix0, ix1, iy0, iy1;  // inclusive; empty when a first exceeds its last
    };
    SampleRange samples_touching(const Rect& goal, Integer reach) const;

    std::int32_t x0_ = 0, y0_ = 0;  // twips: the position of sample (0, 0)
    std::int32_t cell_ = 1;         // twips between samples
    std::int32_t nx_ = 0, ny_ = 0;
    std::int32_t player_w_ = 0, player_h_ = 0;
    std::vector<std::uint8_t> open_;       // nx_ * ny_, row by row
    std::vector<std::uint8_t> climbable_;  // the same samples: the way may rise into them
};

}  // namespace zorblax
