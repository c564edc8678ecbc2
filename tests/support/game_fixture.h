#pragma once
// What the rules' tests share: the example level, the window's start-up played on a
// platform in memory, and small levels written from numbers.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/form.h"
#include "play/memory_platform.h"

namespace zorblax::testing {

// The player starts at (6360, 360); the exit is box 0 at (480, 3720); box 1 is 4935 wide
// at (1320, 4680) with a guard; one melon at (2160, 3600).
inline constexpr const char* kExampleLevel = "6360;360;2;480;3720;615;135;1320;4680;4935;135;1;2160;3600;0;x;0;true;";

// The window's start-up: the form loads level 1, the banner runs out, the form takes its
// size. False when level 1 does not load.
bool start_up(Game& game);

// A game started as the window starts it, on copies of the example level, for tests of
// what happens in play, in the menus and at the end of a level.
class StartedGame : public ::testing::Test {
protected:
    explicit StartedGame(std::uint64_t seed = 11) : game(platform, seed) {}

    // The levels `numbers` hold the example level; the window starts at level 1, with the
    // banner over.
    void start_with_levels(const std::vector<int>& numbers);
    // Every melon taken and the player on the example level's exit: this tick completes it.
    void complete_level();

    MemoryPlatform platform;
    Game game;
    Form1& f = game.form;
};

// A game whose level `level` is `text`, started as the window starts it, with the banner
// (if any) already over so that ticks run.
struct Fixture {
    MemoryPlatform platform;
    Game game{platform, 7};
    Form1& f = game.form;

    void load(const std::string& text, Integer level = 2);
};

// Level text from boxes (left, top, width, height), melons (left, top) and guard flags.
struct LevelText {
    int start_x = 0, start_y = 0;
    std::vector<std::array<float, 4>> boxes;
    std::vector<std::array<float, 2>> melons;
    std::vector<bool> guards;  // missing entries mean no guard
    std::string str() const;
};

}  // namespace zorblax::testing
