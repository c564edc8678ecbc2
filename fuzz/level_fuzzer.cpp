// The level reader and loader, fed any bytes as a level file. A file the loader refuses
// leaves the whole game exactly as it was; a file it takes builds arrays that match its
// counts, survives some hundreds of ticks of play, and builds the same again when loaded
// twice. The reader and the loader always agree on which files can be used.

#include <cstdint>
#include <string>
#include <variant>

#include "game/tick.h"
#include "game_checks.h"
#include "level/level_file.h"
#include "level/loader.h"
#include "support/game_fixture.h"

namespace {

using namespace zorblax;
using zorblax::fuzz::check;

// Level 1 of the fuzzed game: a floor, the exit, a melon and a guard.
constexpr const char* kFirstLevel =
    "1000;2400;3;5000;2900;615;135;0;3000;6000;200;9000;1000;2000;135;1;3000;2700;x;false;x;true;x;true;";
constexpr int kTicksOfPlay = 300;
constexpr std::uint64_t kSeed = 7;

void play(Game& game, fuzz::KeyDice& dice, int ticks) {
    for (int t = 0; t < ticks && game.form.Timer.Enabled && !game.form.unloaded; ++t) {
        dice.hold(game.form);
        tick(game);
    }
}

std::uint64_t digest(const std::string& bytes) {
    std::uint64_t h = 1469598103934665603ull;
    for (const char c : bytes) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return h;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto parsed = parse_level(text);
    const auto* level = std::get_if<LevelData>(&parsed);
    const bool usable = level != nullptr && size < kLevelFileLimit;

    MemoryPlatform platform;
    platform.files["lvl1.txt"] = kFirstLevel;
    platform.files["lvl2.txt"] = text;
    Game game(platform, kSeed);
    check(start_game(game, 1), "the first level loads");
    difficulty_timer_Timer(game);
    fuzz::KeyDice dice(digest(text));
    play(game, dice, 20);  // the game in mid-play, not fresh from a load

    const Game before = game;
    game.form.lvl = 2;
    const bool loaded = LoadLevel(game);
    check(loaded == usable, "the loader takes exactly the files the reader reads");
    if (!loaded) {
        check(platform.messages.size() == 1, "a refused file gets one message");
        check(fuzz::same_game(game, before), "a refused file leaves the game as it was");
        return 0;
    }
    check(platform.messages.empty(), "a file that loads gets no message");
    check(game.form.lvl == 2 && game.loaded_level == 2, "the loaded level is the one asked for");
    check(game.form.lives == add(before.form.lives, 1), "a load adds a life");
    fuzz::check_built_level(game.form, *level);
    for (std::size_t i = 0; i < level->guards.size(); ++i)
        check(game.form.enemy[i].Visible == level->guards[i], "a guard stands where its flag says");

    game.form.Timer.Enabled = true;
    play(game, dice, kTicksOfPlay);
    fuzz::check_built_level(game.form, *level);

    // the same file again, then the smaller first level: nothing of either is left over
    // (a finished level left the next one's code in the box; these loads go by number)
    game.form.lvlCode_Box.Text = kCodePrompt;
    game.form.lvl = 2;
    check(LoadLevel(game), "a level that loaded once loads again");
    fuzz::check_built_level(game.form, *level);
    game.form.Timer.Enabled = true;
    play(game, dice, kTicksOfPlay / 3);
    game.form.lvlCode_Box.Text = kCodePrompt;
    game.form.lvl = 1;
    check(LoadLevel(game), "the first level loads after it");
    fuzz::check_built_level(game.form, std::get<LevelData>(parse_level(kFirstLevel)));
    return 0;
}
