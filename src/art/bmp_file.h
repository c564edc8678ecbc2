#pragma once

#include <cstdint>
#include <vector>

#include "art/image.h"

namespace zorblax::art {

// The game's sprite format: a 24-bit uncompressed BMP with a BITMAPINFOHEADER,
// rows stored bottom row first and each padded to a multiple of 4 bytes.
std::vector<std::uint8_t> EncodeBmp24(const Image& image);

}  // namespace zorblax::art
