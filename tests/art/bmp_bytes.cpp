/*
 * Reads little-endian numbers and single pixels out of BMP bytes. Indexing goes through at(), so a
 * truncated file throws instead of being read past its end.
 */
#include "bmp_bytes.h"

namespace zorblax::art::test {

std::uint16_t Le16(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return static_cast<std::uint16_t>(bytes.at(at) | bytes.at(at + 1) << 8);
}

std::uint32_t Le32(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return static_cast<std::uint32_t>(Le16(bytes, at)) | static_cast<std::uint32_t>(Le16(bytes, at + 2)) << 16;
}

// Rows are padded to 4 bytes, so width 19 takes 57, stored as 60.
Rgb PixelAt(const std::vector<std::uint8_t>& bmp, int x, int y) {
    const auto width = Le32(bmp, 18);
    const auto height = Le32(bmp, 22);
    const std::size_t row_bytes = (width * 3 + 3) / 4 * 4;
    const std::size_t at =
        Le32(bmp, 10) + (height - 1 - static_cast<std::uint32_t>(y)) * row_bytes + static_cast<std::size_t>(x) * 3;
    return Rgb{bmp.at(at + 2), bmp.at(at + 1), bmp.at(at)};
}

}  // namespace zorblax::art::test
