// The bitmaps in data/ are what the game loads; they must be the ones the
// drawings in data/art make, at the sizes the game's sprites were laid out for.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "art/art_folder.h"
#include "bmp_bytes.h"

namespace zorblax::art {
namespace {

const std::filesystem::path kDataDir = ZORBLAX_DATA_DIR;
constexpr Rgb kPlayFieldGrey{192, 192, 192};

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(ShippedArt, EverySpriteIsMadeByADrawingAndCommittedUpToDate) {
    const std::map<std::string, std::uint32_t> side_in_pixels = {
        {"melon.bmp", 19},           {"ninja2right.bmp", 70}, {"ninja2left.bmp", 70}, {"heroictoastright.BMP", 70},
        {"heroictoastleft.BMP", 70},
    };
    const std::vector<Bitmap> made = RenderArtFolder(kDataDir / "art");

    std::map<std::string, const Bitmap*> by_name;
    for (const Bitmap& bitmap : made) by_name[bitmap.file_name] = &bitmap;

    for (const auto& [name, side] : side_in_pixels) {
        SCOPED_TRACE(name);
        ASSERT_EQ(by_name.count(name), 1u) << "no drawing makes it";
        const Bitmap& bitmap = *by_name[name];
        EXPECT_EQ(test::Le32(bitmap.bytes, 18), side);
        EXPECT_EQ(test::Le32(bitmap.bytes, 22), side);
        // The game stretches the whole picture, so its corners show the play field.
        const int last = static_cast<int>(side) - 1;
        for (auto [x, y] : {std::pair{0, 0}, {last, 0}, {0, last}, {last, last}}) {
            EXPECT_EQ(test::PixelAt(bitmap.bytes, x, y), kPlayFieldGrey) << "corner " << x << ", " << y;
        }
        EXPECT_TRUE(ReadBytes(kDataDir / name) == bitmap.bytes)
            << "data/" << name << " is stale: regenerate it with zorblax-art (see data/art/README.md)";
    }
}

}  // namespace
}  // namespace zorblax::art
