/*
 * Puts the level number in unpadded: level 7 gives lvl7.txt.
 */
#include "game/level_file_name.h"

namespace zorblax {

std::string level_file_name(Integer level) { return "lvl" + std::to_string(level) + ".txt"; }

}  // namespace zorblax
