// Level codes, fed any bytes as the text of the code box. The decode always ends, empties
// the box and names the level nearest to the sum of what it read, even when the box is
// typed into while it reads; a load through a code that names no level leaves the game
// as it was; and a made code always decodes to its own level.

#include <cmath>
#include <cstdint>
#include <string>

#include "game/level_code.h"
#include "game_checks.h"
#include "level/loader.h"
#include "support/game_fixture.h"

namespace {

using namespace zorblax;
using zorblax::fuzz::check;

constexpr const char* kLevel = "1000;2400;2;5000;2900;615;135;0;3000;6000;200;0;x;false;x;true;";
constexpr std::uint64_t kSeed = 11;
constexpr std::size_t kLongestCodeDecoded = 4096;  // characters

Integer level_of_sum(std::int64_t sum) { return rounded(static_cast<double>(sum) / kCodeSumPerLevel); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    MemoryPlatform platform;
    platform.files["lvl1.txt"] = kLevel;
    Game game(platform, kSeed);

    // the code as typed, read without interruption
    std::int64_t sum = 0;
    for (const char c : text) sum += static_cast<unsigned char>(c);
    game.form.lvlCode_Box.Text = text;
    Integer level = -1;
    const bool decoded = decode_level_code(game, level);
    check(decoded == (text != kCodePrompt), "only the prompt is left undecoded");
    if (decoded) {
        check(game.form.lvlCode_Box.Text.empty() && !game.decoding, "the decode empties the box");
        check(level == level_of_sum(sum), "the level is the one nearest to the sum");
        check(platform.pumps == static_cast<int>(size), "one pump per character");
    }

    // the same text, with the player typing and deleting while it is read
    std::size_t pump = 0;
    std::int64_t read_sum = 0;
    std::string box_before_pump;
    game.form.lvlCode_Box.Text = text;
    platform.on_pump = [&] {
        const std::uint8_t action = pump < size ? data[pump] : 0;
        ++pump;
        std::string& box = game.form.lvlCode_Box.Text;
        read_sum += static_cast<unsigned char>(box_before_pump.front());
        if (action % 5 == 0)
            box.clear();
        else if (action % 5 == 1 && pump < size)
            box.push_back(static_cast<char>(action));
        box_before_pump = box;
    };
    box_before_pump = text;
    if (decode_level_code(game, level)) {
        check(game.form.lvlCode_Box.Text.empty() && !game.decoding, "the decode empties the box it was typed into");
        check(level == level_of_sum(read_sum), "the level is the one nearest to the sum read");
        check(pump <= 2 * size, "the decode ends");
    }
    platform.on_pump = nullptr;

    // a load through the code: only level 1 is there to be built
    game.form.lvlCode_Box.Text = kCodePrompt;
    check(start_game(game, 1), "the first level loads");
    difficulty_timer_Timer(game);
    game.form.lvlCode_Box.Text = text;
    const Game before = game;
    game.form.lvl = 5;  // as the cheat console would; a code in the box overrides it
    if (!LoadLevel(game)) {
        check(fuzz::same_game(game, before), "a code that names no level leaves the game as it was");
    } else {
        check(game.loaded_level == 1, "a code loads the level it names");
    }

    // a made code names its own level
    if (size >= 2) {
        const int low = data[0] | (data[1] & 0x07) << 8;
        const int range = data[1] >> 3;  // 0 to 31: one in 32 near the top, one in 32 below 0
        const auto wanted = static_cast<Integer>(range == 31 ? kIntegerMax - low : range == 30 ? -low : low);
        const std::string code = MakeLevelCode(game, wanted);
        check(wanted > 0 || code.empty(), "levels 0 and below have no code");
        std::int64_t code_sum = 0;
        for (const char c : code) code_sum += static_cast<unsigned char>(c);
        check(wanted <= 0 || level_of_sum(code_sum) == wanted, "a made code adds up to its level");
        // Reading a code takes time with the square of its length; long ones are
        // checked by their sum above.
        if (wanted > 0 && code.size() <= kLongestCodeDecoded) {
            game.form.lvlCode_Box.Text = code;
            check(decode_level_code(game, level) && level == wanted, "a made code decodes to its level");
        }
    }
    return 0;
}
