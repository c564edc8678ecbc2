/*
 * Sorts a level into a tier by testing its score against rising bounds, each belonging to the tier
 * above it.
 */
#include "rate/score_tier.h"

namespace zorblax {

ScoreTier score_tier(double score, double hardest_success, double expected_lives) {
    const bool fair = hardest_success >= kEasyHardestSuccess && expected_lives <= kEasyExpectedLives;
    // A low score alone is not enough: 1.2 with a hardest success of 0.7 falls through to Hard.
    if (score < kEasyScoreBelow && fair) return ScoreTier::Easy;
    if (score < kHardScoreBelow) return ScoreTier::Hard;
    if (score < kInsaneScoreBelow) return ScoreTier::Insane;
    return ScoreTier::GiveUpNow;
}

std::string_view tier_name(ScoreTier tier) {
    switch (tier) {
        case ScoreTier::Easy:
            return "Easy";
        case ScoreTier::Hard:
            return "Hard";
        case ScoreTier::Insane:
            return "Insane";
        case ScoreTier::GiveUpNow:
            return "Give up now";
    }
    return "Give up now";
}

}  // namespace zorblax
