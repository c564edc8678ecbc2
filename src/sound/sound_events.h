#pragma once
// What the player should hear, read from the game's state: the state before a tick (or a
// handled event) against the state after it. The rules know nothing of sound; this only
// looks at what they changed.

#include <cstdint>
#include <vector>

#include "game/form.h"
#include "sound/sound_set.h"

namespace zorblax::sound {

// What of the state before a step the comparison needs. Taking one reuses the snapshot's
// storage, so that taking it every tick allocates nothing once a level has been seen.
struct Snapshot {
    bool key_up = false, on_ground = false, wall_left = false, wall_right = false;
    bool complete_shown = false;  // while it is up the tick holds the player at the start
    bool ending_shown = false;
    Integer lives = 0;
    Integer butter_time = 0;
    Integer pos_x = 0, pos_y = 0;
    std::vector<std::uint8_t> melon_visible;  // by melon index; 0 is the hidden template

    void take(const Form1& form);
};

// What ran between the snapshot and now: only a tick moves the player.
enum class Step : std::uint8_t { Tick, Event };

struct SoundEvent {
    SoundId sound;
    int melon = 0;  // for a melon: which one was taken
    bool operator==(const SoundEvent&) const = default;
};

// The sounds that the change from `before` to `after` calls for: jumps, lives, melons, then
// the panels. `out` is cleared first and its storage reused.
void events_between(const Snapshot& before, const Form1& after, Step step, std::vector<SoundEvent>& out);

}  // namespace zorblax::sound
