/*
 * Builds a whole BMP file in memory: the file header, the info header, then the pixel rows. The
 * sizes are worked out first because both headers state them ahead of the pixels, and the small
 * writers put each number low byte first, as the format asks.
 */
#include "art/bmp_file.h"

namespace zorblax::art {

namespace {

constexpr std::uint32_t kFileHeaderBytes = 14;
constexpr std::uint32_t kInfoHeaderBytes = 40;  // BITMAPINFOHEADER
constexpr std::uint16_t kBitsPerPixel = 24;
constexpr std::int32_t kPixelsPerMetre = 2835;  // 72 dots per inch; readers ignore it

void Put16(std::vector<std::uint8_t>& out, std::uint32_t value) {
    out.push_back(static_cast<std::uint8_t>(value & 0xFFu));
    out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFFu));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    Put16(out, value & 0xFFFFu);
    Put16(out, value >> 16);
}

}  // namespace

std::vector<std::uint8_t> EncodeBmp24(const Image& image) {
    const auto width = static_cast<std::uint32_t>(image.width);
    const auto height = static_cast<std::uint32_t>(image.height);
    // Rounds the row up to a multiple of 4: 5 pixels take 15 bytes, and (15 + 3) / 4 * 4 gives 16;
    // 4 pixels take 12 and stay 12.
    const std::uint32_t row_bytes = (width * 3 + 3) / 4 * 4;
    const std::uint32_t pixel_bytes = row_bytes * height;
    // 14 + 40 = 54, where the pixels begin.
    const std::uint32_t offset = kFileHeaderBytes + kInfoHeaderBytes;

    std::vector<std::uint8_t> out;
    out.reserve(offset + pixel_bytes);
    out.push_back('B');
    out.push_back('M');
    Put32(out, offset + pixel_bytes);
    Put32(out, 0);  // two reserved words
    Put32(out, offset);

    Put32(out, kInfoHeaderBytes);
    Put32(out, width);
    Put32(out, height);  // positive: bottom row first
    Put16(out, 1);       // colour planes
    Put16(out, kBitsPerPixel);
    Put32(out, 0);  // BI_RGB, no compression
    Put32(out, pixel_bytes);
    Put32(out, static_cast<std::uint32_t>(kPixelsPerMetre));
    Put32(out, static_cast<std::uint32_t>(kPixelsPerMetre));
    Put32(out, 0);  // no palette
    Put32(out, 0);  // every colour matters

    // The image holds its top row first, so the rows are walked backwards.
    for (int y = image.height - 1; y >= 0; --y) {
        for (int x = 0; x < image.width; ++x) {
            const Rgb& p = image.at(x, y);
            // BMP stores blue, green, red.
            out.push_back(p.b);
            out.push_back(p.g);
            out.push_back(p.r);
        }
        for (std::uint32_t pad = width * 3; pad < row_bytes; ++pad) {
            out.push_back(0);
        }
    }
    return out;
}

}  // namespace zorblax::art
