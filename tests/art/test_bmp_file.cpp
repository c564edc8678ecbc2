/*
 * Checks EncodeBmp24 byte by byte: the header fields, the pixel order and the row padding. The
 * parameterised test encodes a gradient at several sizes and reads it back through the helpers in
 * bmp_bytes.h, while the last test looks at raw offsets without them.
 */
#include <gtest/gtest.h>

#include "art/bmp_file.h"
#include "bmp_bytes.h"

namespace zorblax::art {
namespace {

using test::Le16;
using test::Le32;
using test::PixelAt;

// Red holds x and green holds y, so a pixel stored in the wrong place shows up as a wrong colour.
// Both must stay below 256 or the casts wrap and positions repeat.
Image Gradient(int width, int height) {
    Image image{width, height, {}};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image.pixels.push_back(Rgb{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 200});
        }
    }
    return image;
}

struct SizeCase {
    int width;
    int height;
    std::uint32_t row_bytes;  // after padding to a multiple of 4
};

void PrintTo(const SizeCase& c, std::ostream* os) { *os << c.width << " x " << c.height; }

class BmpLayout : public ::testing::TestWithParam<SizeCase> {};

TEST_P(BmpLayout, HeadersSizesAndPaddingMatchA24BitBottomUpBitmap) {
    const SizeCase c = GetParam();
    const auto bmp = EncodeBmp24(Gradient(c.width, c.height));
    const std::uint32_t pixel_bytes = c.row_bytes * static_cast<std::uint32_t>(c.height);

    // Fatal, because the plain indexing below relies on this size.
    ASSERT_EQ(bmp.size(), 54u + pixel_bytes);
    EXPECT_EQ(bmp[0], 'B');
    EXPECT_EQ(bmp[1], 'M');
    EXPECT_EQ(Le32(bmp, 2), bmp.size());
    EXPECT_EQ(Le32(bmp, 10), 54u);  // pixels right after the two headers
    EXPECT_EQ(Le32(bmp, 14), 40u);  // BITMAPINFOHEADER
    EXPECT_EQ(Le32(bmp, 18), static_cast<std::uint32_t>(c.width));
    EXPECT_EQ(Le32(bmp, 22), static_cast<std::uint32_t>(c.height));  // positive: bottom-up
    EXPECT_EQ(Le16(bmp, 26), 1u);
    EXPECT_EQ(Le16(bmp, 28), 24u);
    EXPECT_EQ(Le32(bmp, 30), 0u);  // uncompressed
    EXPECT_EQ(Le32(bmp, 34), pixel_bytes);

    for (int y = 0; y < c.height; ++y) {
        for (int x = 0; x < c.width; ++x) {
            // The parentheses round Rgb{...} keep the macro from splitting its arguments at the
            // commas.
            ASSERT_EQ(PixelAt(bmp, x, y), (Rgb{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 200}))
                << "at " << x << ", " << y;
        }
        // The top row is stored last: in the 2 x 3 case y = 0 starts at 54 + 2 * 8 = 70, and its
        // padding is bytes 6 and 7 of that row.
        const std::size_t row_start = 54 + static_cast<std::size_t>(c.height - 1 - y) * c.row_bytes;
        for (std::size_t pad = static_cast<std::size_t>(c.width) * 3; pad < c.row_bytes; ++pad) {
            ASSERT_EQ(bmp[row_start + pad], 0) << "padding of row " << y;
        }
    }
}

// Widths 1, 2, 3 and 4 need 1, 2, 3 and 0 bytes of padding, which covers each possible remainder.
INSTANTIATE_TEST_SUITE_P(Sizes, BmpLayout,
                         ::testing::Values(SizeCase{1, 1, 4}, SizeCase{2, 3, 8}, SizeCase{3, 2, 12}, SizeCase{4, 1, 12},
                                           SizeCase{19, 19, 60}, SizeCase{70, 70, 212}),
                         [](const ::testing::TestParamInfo<SizeCase>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

TEST(BmpFile, FirstStoredRowIsTheBottomOfThePicture) {
    Image image{1, 2, {Rgb{255, 0, 0}, Rgb{0, 0, 255}}};  // red above blue
    const auto bmp = EncodeBmp24(image);
    // Stored blue, green, red: the bottom (blue) pixel comes first.
    EXPECT_EQ(bmp[54], 255);
    // One pixel is 3 bytes padded to 4, so the red pixel's row starts at 58 and its red byte is at
    // 60.
    EXPECT_EQ(bmp[56], 0);
    EXPECT_EQ(bmp[58], 0);
    EXPECT_EQ(bmp[60], 255);
}

}  // namespace
}  // namespace zorblax::art
