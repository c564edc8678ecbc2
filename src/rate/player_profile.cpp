/*
 * Finds a kind of player by exact name in a fixed table and writes its figures, turned from
 * milliseconds into ticks, into a timing model.
 */
#include "rate/player_profile.h"

#include <iterator>

#include "game/tick_rate.h"

namespace zorblax {

namespace {
constexpr double kMsPerSecond = 1000;
}  // namespace

const PlayerProfile* find_player_profile(std::string_view name) {
    for (const PlayerProfile& p : kPlayerProfiles)
        if (p.name == name) return &p;
    return nullptr;
}

std::string player_profile_names() {
    std::string names;
    const std::size_t count = std::size(kPlayerProfiles);
    for (std::size_t i = 0; i < count; ++i) {
        // The last name is joined by "or", those before it by commas: three would read "a, b or
        // c".
        if (i > 0) names += i + 1 == count ? " or " : ", ";
        names += kPlayerProfiles[i].name;
    }
    return names;
}

double ticks_of_ms(double ms) { return ms * static_cast<double>(kTicksPerSecond) / kMsPerSecond; }

void apply_player_profile(const PlayerProfile& profile, TimingModel& model) {
    model.sigma = ticks_of_ms(profile.timing_error_ms);
    // The spread is of a logarithm, which a change of units only shifts, so it needs no
    // conversion.
    model.reaction = ReactionTime{ticks_of_ms(profile.reaction_median_ms), profile.reaction_log_spread};
    model.trials = kProfileTrials;
}

}  // namespace zorblax
