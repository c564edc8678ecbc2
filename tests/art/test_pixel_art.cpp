/*
 * Tests the text format for drawings from both sides. One small valid drawing is parsed and then
 * rendered to its plain and mirrored outputs, and a table of faulty drawings must each be refused
 * with an ArtError that names the file and the reason.
 */
#include <gtest/gtest.h>

#include <string>

#include "art/pixel_art.h"

namespace zorblax::art {
namespace {

constexpr Rgb kGrey{192, 192, 192};
constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kBlue{0, 0, 255};

// Besides the keywords, this holds a comment line, a note after a colour and a CRLF line ending,
// so the tests using it fail if the parser stops accepting any of these.
const std::string kTwoByOne =
    "# a comment\n"
    "size 2 1\n"
    "scale 2\n"
    "out right.bmp\n"
    "out-mirrored left.bmp\n"
    "palette\n"
    "r 255 0 0   words after the colour are a note\n"
    "b 0 0 255\n"
    "pixels\n"
    "rb\r\n";

TEST(PixelArt, ReadsGridPaletteScaleAndOutputs) {
    const PixelArt art = ParsePixelArt(kTwoByOne, "t.txt");
    EXPECT_EQ(art.grid.width, 2);
    EXPECT_EQ(art.grid.height, 1);
    EXPECT_EQ(art.grid.at(0, 0), kRed);
    EXPECT_EQ(art.grid.at(1, 0), kBlue);
    EXPECT_EQ(art.scale, 2);
    ASSERT_EQ(art.outputs.size(), 2u);
    EXPECT_EQ(art.outputs[0].file_name, "right.bmp");
    EXPECT_FALSE(art.outputs[0].mirrored);
    EXPECT_EQ(art.outputs[1].file_name, "left.bmp");
    EXPECT_TRUE(art.outputs[1].mirrored);
}

// At scale 2 the 2 x 1 grid becomes 4 x 2 pixels: columns 0 and 1 come from the first cell and
// columns 2 and 3 from the second, with the colours swapped in the mirrored picture.
TEST(PixelArt, RenderEnlargesEachCellAndMirrorsLeftToRight) {
    const PixelArt art = ParsePixelArt(kTwoByOne, "t.txt");
    const Image right = Render(art, art.outputs[0]);
    const Image left = Render(art, art.outputs[1]);
    ASSERT_EQ(right.width, 4);
    ASSERT_EQ(right.height, 2);
    ASSERT_EQ(left.width, 4);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 4; ++x) {
            EXPECT_EQ(right.at(x, y), x < 2 ? kRed : kBlue) << x << ", " << y;
            EXPECT_EQ(left.at(x, y), x < 2 ? kBlue : kRed) << x << ", " << y;
        }
    }
}

struct BadDrawing {
    // Serves as failure text and, with spaces turned into underscores, as the test's name, so it
    // must be unique and otherwise hold only letters, digits and underscores.
    const char* what;
    std::string text;
    std::string message_part;  // the error must point at the fault
};

void PrintTo(const BadDrawing& c, std::ostream* os) { *os << c.what; }

class PixelArtErrors : public ::testing::TestWithParam<BadDrawing> {};

TEST_P(PixelArtErrors, RejectedWithFileLineAndReason) {
    const BadDrawing& c = GetParam();
    try {
        ParsePixelArt(c.text, "bad.txt");
        // Reached only if parsing did not throw. An exception of another type passes the catch
        // below and is reported by GoogleTest as a failure.
        FAIL() << c.what << ": accepted";
    } catch (const ArtError& error) {
        const std::string message = error.what();
        // rfind with position 0 can match only at the start, so this checks that the message
        // begins with the file name.
        EXPECT_EQ(message.rfind("bad.txt:", 0), 0u) << message;
        EXPECT_NE(message.find(c.message_part), std::string::npos) << c.what << ": " << message;
    }
}

const std::string kHead = "size 2 2\nout a.bmp\npalette\n. 192 192 192\npixels\n";

INSTANTIATE_TEST_SUITE_P(
    Cases, PixelArtErrors,
    ::testing::Values(BadDrawing{"undefined colour", kHead + "..\n.x\n", "bad.txt:7: column 2 uses 'x'"},
                      BadDrawing{"short row", kHead + "..\n.\n", "bad.txt:7: row 2 is 1 characters wide"},
                      BadDrawing{"missing row", kHead + "..\n", "has 1 rows"},
                      BadDrawing{"extra row", kHead + "..\n..\n..\n", "text after the last row"},
                      BadDrawing{"colour out of range", "size 1 1\nout a.bmp\npalette\n. 1 2 256\npixels\n.\n",
                                 "bad.txt:4: palette entry '.'"},
                      BadDrawing{"no size", "out a.bmp\npalette\n. 1 2 3\npixels\n.\n", "no \"size\""},
                      BadDrawing{"zero size", "size 0 1\nout a.bmp\npixels\n", "bad.txt:1: \"size\""},
                      BadDrawing{"no output", "size 1 1\npalette\n. 1 2 3\npixels\n.\n", "no \"out\""},
                      BadDrawing{"output in a folder", "size 1 1\nout ../a.bmp\n",
                                 "bad.txt:2: \"out\" needs a bare file name"},
                      BadDrawing{"scale too big", "size 1 1\nscale 99\n", "bad.txt:2: \"scale\""},
                      BadDrawing{"unknown keyword", "size 1 1\ncolour . 1 2 3\n", "bad.txt:2: unexpected \"colour\""}),
    [](const ::testing::TestParamInfo<BadDrawing>& param_info) {
        std::string name = param_info.param.what;
        // GoogleTest does not allow spaces in parameter names: "short row" becomes "short_row".
        for (char& ch : name) {
            if (ch == ' ') ch = '_';
        }
        return name;
    });

}  // namespace
}  // namespace zorblax::art
