#include "game/level_code.h"

#include <cmath>
#include <cstdint>

#include "game/platform.h"
#include "game/random.h"

namespace zorblax {

namespace {

// A character a player can read off the screen and type back on any keyboard layout.
bool typeable(std::int32_t c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

int lower_case_count(std::int32_t a, std::int32_t b) { return (a >= 'a' && a <= 'z') + (b >= 'a' && b <= 'z'); }

// The one or two characters that bring a code to its target from `remainder` (1 to 239
// once the random letters stop). Where the classic tail ("y" and what is left over) is
// typeable it is kept, so codes read the same as they always did; otherwise the pair with
// the most lower-case letters that makes the same sum. Any remainder from 96 to 244 has
// such a pair.
std::string tail_for(std::int32_t remainder) {
    if (remainder <= kLargestTailChar && typeable(remainder)) return std::string(1, static_cast<char>(remainder));
    if (typeable(remainder - kTailFirstOfTwo))
        return {static_cast<char>(kTailFirstOfTwo), static_cast<char>(remainder - kTailFirstOfTwo)};
    std::string best;
    int best_lower = -1;
    for (std::int32_t first = kLargestTailChar; first >= '0'; --first) {
        const std::int32_t second = remainder - first;
        if (!typeable(first) || !typeable(second)) continue;
        if (lower_case_count(first, second) > best_lower) {
            best_lower = lower_case_count(first, second);
            best = {static_cast<char>(first), static_cast<char>(second)};
        }
    }
    return best;
}

}  // namespace

std::string MakeLevelCode(Game& game, Integer level) {
    const std::int32_t target = std::int32_t{level} * kCodeSumPerLevel;
    std::int32_t sum = 0;
    std::string code;
    while (target - sum >= kRandomLettersUntil) {
        const Integer c = RandomBetween(game.random, *game.platform, Integer{'a'}, Integer{'z'});
        code.push_back(static_cast<char>(c));
        sum += c;
    }
    if (target - sum > 0) {
        for (const char c : tail_for(target - sum)) {
            code.push_back(c);
            game.platform->pumpEvents();
        }
    }
    return code;
}

bool decode_level_code(Game& game, Integer& level) {
    if (game.form.lvlCode_Box.Text == kCodePrompt) return false;
    std::int64_t sum = 0;
    game.decoding = true;
    // The box is the input buffer: a handler run by the pump may change what is left.
    while (!game.form.lvlCode_Box.Text.empty()) {
        std::string& text = game.form.lvlCode_Box.Text;
        sum += static_cast<unsigned char>(text.front());
        text.erase(0, 1);
        game.platform->pumpEvents();
    }
    game.decoding = false;
    level = rounded(static_cast<double>(sum) / kCodeSumPerLevel);
    return true;
}

}  // namespace zorblax
