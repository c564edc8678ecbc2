#pragma once
// The kinds of player a level can be rated for: how far each change of a player's keys
// strays from the moment meant, and how long the player takes to act on a guard seen
// where a move needs it. The figures are in milliseconds, as measurements of people
// give them (see tools/rate/README.md for where they come from); the timing model
// counts in ticks.

#include <string>
#include <string_view>

#include "rate/timing_model.h"

namespace zorblax {

struct PlayerProfile {
    std::string_view name;
    double timing_error_ms;      // one standard deviation of a key change's error
    double reaction_median_ms;   // simple visual reaction time, its median
    double reaction_log_spread;  // the standard deviation of the reaction time's natural log
};

// Tries of each move of a route rated for a kind of player: enough that a move's odds,
// one in two at worst, come out within about a hundredth whatever the seed (the
// standard error of a share of 2000 tries is at most 0.011).
inline constexpr int kProfileTrials = 2000;

// A practised player, and one who plays now and then. The reaction times' spreads sit at
// either end of what fits of simple reaction times find: practice steadies reactions too.
inline constexpr PlayerProfile kPlayerProfiles[] = {
    {"skilled", 36, 250, 0.20},
    {"casual", 61, 290, 0.25},
};

// The profile called `name`, or none.
const PlayerProfile* find_player_profile(std::string_view name);

// The profiles' names, "skilled or casual", for a message that lists them.
std::string player_profile_names();

// `model` made a person of `profile`: the spread of its key errors and its reaction time
// in ticks, tried kProfileTrials times a move. The seed stays as it was.
void apply_player_profile(const PlayerProfile& profile, TimingModel& model);

// Milliseconds as ticks of the game's clock (15.625 ms each).
double ticks_of_ms(double ms);

}  // namespace zorblax
