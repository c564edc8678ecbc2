#pragma once
// Whether a pack's levels are won by their proofs, found out by playing every proof on its
// level from the start, as the game plays it: nothing stored is taken on trust.

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "pack/pack.h"

namespace zorblax {

// An hour of play, 64 ticks to the second: far longer than any proof, short enough that a
// pack cannot keep the checker busy for long.
inline constexpr std::int64_t kLongestProofTicks = 64 * 60 * 60;

struct ProofReplay {
    bool wins = false;
    std::int64_t ticks = 0;  // played until the level was complete or the proof gave out
    std::string why;         // when it does not win
};

// Plays `proof` on level `level` of `levels` (level number -> file text).
ProofReplay replay_proof(const std::map<int, std::string>& levels, int level, const Proof& proof);

// A proof file: "# seed S" on the first line and an input script, as zorblax-solve prints
// it. Nothing when the first line gives no seed: the guards' turns would be unknown.
std::optional<Proof> proof_from_script(const std::string& text);

enum class ProofVerdict { Proven, Fails, Missing };

struct LevelCheck {
    int level = 0;
    ProofVerdict verdict = ProofVerdict::Missing;
    bool current = false;  // the stored hash is the level file's: its rating belongs to it
    std::int64_t ticks = 0;
    std::string why;  // when it fails
};

// A level is proven when pack.json's hash is its file's and its proof wins it when played.
LevelCheck check_level(const Pack& pack, int level);

}  // namespace zorblax
