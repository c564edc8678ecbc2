#pragma once
// The tier a rating puts a level in: where its score falls among the shipped levels'
// scores, tier by tier. The easy tier also asks the level to be fair to a person.

#include <string_view>

namespace zorblax {

enum class ScoreTier { Easy, Hard, Insane, GiveUpNow };

// The bounds sit in the gaps between the shipped tiers' scores (data/ratings.jsonl): the
// hardest easy level scores about 1.7, the hardest hard one about 14.4 and the gentlest
// insane one 14.7, the hardest insane one about 39 and the gentlest "give up now" one
// about 45.
inline constexpr double kEasyScoreBelow = 1.69;
inline constexpr double kHardScoreBelow = 14.5;
inline constexpr double kInsaneScoreBelow = 41;
// A fair level: its hardest move succeeds this often, and it costs at most this many lives.
inline constexpr double kEasyHardestSuccess = 0.8;
inline constexpr double kEasyExpectedLives = 0.5;

ScoreTier score_tier(double score, double hardest_success, double expected_lives);

// "Easy", "Hard", "Insane" or "Give up now".
std::string_view tier_name(ScoreTier tier);

}  // namespace zorblax
