#pragma once
// A move: what a person does between two rests. Wait at the rest until the guard it
// names is where the move needs it, then hold the keys, then let go and stand still at
// the next rest (or finish the level).

#include <cstdint>
#include <optional>
#include <vector>

#include "game/form.h"
#include "play/input_script.h"
#include "solve/player_state.h"

namespace zorblax {

// A guard seen from the rest: walking which way, and where (its Left, in twips).
struct GuardCondition {
    std::size_t guard = 0;  // the guard on box `guard`
    bool heading_right = false;
    float left = 0;
};

struct Move {
    PlayerState from;                         // the rest the move starts at
    Integer from_butter_time = 0;             // ticks of butter time left there
    std::int32_t from_tick = 0;               // when the route reached it, counted from the start
    std::int32_t wait = 0;                    // ticks the route waited there before going
    std::optional<GuardCondition> condition;  // what the wait was for, when a guard matters
    std::vector<InputRun> keys;               // held from the go, the last run ends with all keys up
    std::int32_t settle = 0;                  // ticks from letting go to standing still
    bool finishes = false;                    // the move completes the level
    PlayerState to;                           // the rest it ends at, unless it finishes

    std::int32_t key_ticks() const {
        std::int32_t t = 0;
        for (const InputRun& r : keys) t += static_cast<std::int32_t>(r.ticks);
        return t;
    }
    std::int32_t ticks() const { return wait + key_ticks() + settle; }
};

}  // namespace zorblax
