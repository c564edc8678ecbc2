#pragma once
// What of a game the player's inputs can change while no life is lost: where the
// player is, how fast it moves, which contacts the last box pass left and which melons
// are gone. Everything else in the level (guards, butter time, the random generator)
// runs on regardless of the player, so it is kept per tick by WorldTimeline instead.

#include <array>
#include <cstddef>
#include <cstdint>

#include "game/form.h"

namespace zorblax {

// Melons a level may have for the solver to keep track of them in a bit set.
inline constexpr std::size_t kMaxSolverMelons = 128;

struct MelonSet {
    std::array<std::uint64_t, kMaxSolverMelons / 64> bits{};

    bool has(std::size_t i) const { return (bits[i / 64] >> (i % 64)) & 1u; }
    void add(std::size_t i) { bits[i / 64] |= std::uint64_t{1} << (i % 64); }
    int count() const {
        int n = 0;
        for (const auto word : bits) n += __builtin_popcountll(word);
        return n;
    }
    bool operator==(const MelonSet&) const = default;
};

struct PlayerState {
    Integer pos_x = 0, pos_y = 0;      // twips
    Integer speed_x = 0, speed_y = 0;  // twips per tick
    std::uint8_t contacts = 0;         // on_ground, wall_left, wall_right as bits 0, 1, 2
    MelonSet melons_taken;             // bit i: melon i has been collected

    bool on_ground() const { return contacts & 1u; }
    bool operator==(const PlayerState&) const = default;
};

// Reads the player's part of the game.
PlayerState capture_player(const Form1& form);

// Writes the player's part back. `points_at_start` is the score the level began with,
// so that the score stays what collecting these melons would have made it.
void restore_player(Form1& form, const PlayerState& state, Integer points_at_start);

}  // namespace zorblax
