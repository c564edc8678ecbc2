#pragma once
// Everything that would stop the game's loader from building a level, found before the
// level is written, item by item, so that an editor can point at what is wrong.

#include <string>
#include <vector>

#include "level/level_file.h"

namespace zorblax {

struct LevelFault {
    enum class Item { Level, Box, Melon };
    Item item = Item::Level;
    int index = 0;     // box index from 0 (0 is the exit), or melon index from 0 (melon 1 is 0)
    std::string what;  // a sentence for the level's maker
};

// No faults means the loader reads write_level(level) back as `level`.
std::vector<LevelFault> check_level(const LevelData& level);

}  // namespace zorblax
