#pragma once
// Writes a level in the file format that parse_level reads: the same fields in the same
// order, each ended by ";". A level written here reads back as exactly the same level.

#include <string>

#include "level/level_file.h"

namespace zorblax {

// The whole file's text. Box and melon numbers are written in the fewest digits that
// read back as the same single-precision value; the reserved field of each box is "-".
std::string write_level(const LevelData& level);

// One number as the writer puts it in a field.
std::string level_number_text(float value);

}  // namespace zorblax
