#pragma once
// Where the game finds level N, and how long a level file may be. The rules ask the
// platform for these files by name (the loader, and the test for the last level); the
// level format itself lives in level/.

#include <cstddef>
#include <string>

#include "game/integer.h"

namespace zorblax {

constexpr std::size_t kLevelFileLimit = 32767;  // bytes; a file this long or longer is refused

// "lvl" + the number + ".txt"
std::string level_file_name(Integer level);

}  // namespace zorblax
