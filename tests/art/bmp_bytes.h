#pragma once

#include <cstdint>
#include <vector>

#include "art/image.h"

namespace zorblax::art::test {

// Reads the fields of a BMP file that the game's sprites depend on.
std::uint32_t Le32(const std::vector<std::uint8_t>& bytes, std::size_t at);
std::uint16_t Le16(const std::vector<std::uint8_t>& bytes, std::size_t at);

// The colour at (x, y), counted from the top-left, of a 24-bit bottom-up BMP.
Rgb PixelAt(const std::vector<std::uint8_t>& bmp, int x, int y);

}  // namespace zorblax::art::test
