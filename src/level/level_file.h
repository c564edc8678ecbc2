#pragma once
// Level files: a flat run of ";"-terminated fields, read and checked in full before the
// game uses any of it.
//
//   start x; start y; box count B; B x (left; top; width; height);
//   melon count M; M x (left; top); B x (reserved; guard flag)
//
// Box 0 is the exit. A guard flag of exactly "true" puts a guard on its box.

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "game/integer.h"
#include "game/level_file_name.h"

namespace zorblax {

struct LevelBox {
    float left = 0, top = 0, width = 0, height = 0;
};

struct LevelMelon {
    float left = 0, top = 0;
};

struct LevelData {
    Integer start_x = 0, start_y = 0;
    std::vector<LevelBox> boxes;     // at least one: the exit
    std::vector<LevelMelon> melons;  // melon 1 is melons[0]
    std::vector<bool> guards;        // one per box
};

// What is wrong with a file, in words a player can act on (no file name: the caller adds it).
struct LevelProblem {
    std::string what;
};

std::variant<LevelData, LevelProblem> parse_level(std::string_view text);

// An optionally signed decimal with an optional fraction ("12", "-3", "0.5", ".5", "5."),
// blanks, tabs and line breaks around it ignored. False for anything else.
bool parse_decimal(std::string_view text, double& value);

}  // namespace zorblax
