#pragma once
// What must hold of a game whatever it was fed: checked by the fuzzers and the soak.
// A check that fails prints what it saw and aborts, so that a fuzzer keeps the input
// and a replay fails loudly.

#include <cstdint>
#include <string>

#include "game/form.h"
#include "level/level_file.h"

namespace zorblax::fuzz {

[[noreturn]] void fail(const std::string& what);
inline void check(bool ok, const char* what) {
    if (!ok) fail(what);
}

// The game's arrays and drawing order agree with the level it was built from.
void check_built_level(const Form1& form, const LevelData& level);

// Two whole games alike: every variable, control and the random generator.
bool same_game(const Game& a, const Game& b);

// A small generator for held keys, independent of the game's own.
class KeyDice {
public:
    explicit KeyDice(std::uint64_t seed) : state_(seed | 1) {}
    std::uint64_t next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 7;
        state_ ^= state_ << 17;
        return state_;
    }
    // Left, right and up, each held or not.
    void hold(Form1& form) {
        const auto bits = next() >> 61;
        form.key_left = bits & 1u;
        form.key_right = bits & 2u;
        form.key_up = bits & 4u;
    }

private:
    std::uint64_t state_;
};

}  // namespace zorblax::fuzz
