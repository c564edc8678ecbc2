/*
 * Turns a level number into text whose character codes add up to the number times a fixed factor,
 * the letters partly random; decoding adds the codes up again and divides.
 */
#include "level/level_code.h"

#include <cmath>
#include <cstdint>

#include "game/platform.h"
#include "game/random.h"

namespace zorblax {

std::string MakeLevelCode(Game& game, Integer level) {
    const std::int32_t target = std::int32_t{level} * kCodeSumPerLevel;
    std::int32_t sum = 0;
    std::string code;
    while (target - sum >= kRandomLettersUntil) {
        const Integer c = RandomBetween(game.random, *game.platform, Integer{'a'}, Integer{'z'});
        code.push_back(static_cast<char>(c));
        sum += c;
    }
    while (target - sum > 0) {
        std::int32_t c = target - sum;
        // A remainder too big for one character is split: this one takes a fixed part, and the
        // next pass deals with what is left.
        if (c > kLargestTailChar) c = kTailFirstOfTwo;
        code.push_back(static_cast<char>(static_cast<unsigned char>(c)));
        sum += c;
        game.platform->pumpEvents();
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
        // Unsigned, so that a byte above 127 adds its full value: 200 counts as 200, not -56.
        sum += static_cast<unsigned char>(text.front());
        text.erase(0, 1);
        game.platform->pumpEvents();
    }
    game.decoding = false;
    level = rounded(static_cast<double>(sum) / kCodeSumPerLevel);
    return true;
}

}  // namespace zorblax
