// The level writer and the checks that keep an edited level readable by the loader.

#include <gtest/gtest.h>

#include <cmath>
#include <variant>

#include "level/level_check.h"
#include "level/level_file.h"
#include "level/level_writer.h"

namespace zorblax {
namespace {

// Uses EXPECT because ASSERT needs a function that returns void. A text that does not parse is
// reported and an empty level returned, so the caller's own checks go on instead of std::get
// throwing.
LevelData readBack(const std::string& text) {
    auto parsed = parse_level(text);
    EXPECT_TRUE(std::holds_alternative<LevelData>(parsed)) << std::get<LevelProblem>(parsed).what;
    return std::holds_alternative<LevelData>(parsed) ? std::get<LevelData>(parsed) : LevelData{};
}

// A level that passes check_level, for tests to spoil in one place. It keeps one guard flag per
// box, and box 0 is the exit.
LevelData smallLevel() {
    LevelData level;
    level.start_x = 6360;
    level.start_y = -360;
    level.boxes = {{480, 3720, 615, 135}, {1320.5f, 4680.25f, 4935, 135}};
    level.melons = {{2160, 3600}};
    level.guards = {false, true};
    return level;
}

TEST(LevelWriter, NumbersReadBackAsTheSameSingle) {
    const float values[] = {0.f, 480.f, -480.f, 480.5f, 0.1f, 1e-7f, 32767.4f, -32768.f, 12345.678f,
                            std::nextafter(1000.f, 2000.f), std::nextafter(-3.f, 0.f), 1.f / 3.f,
                            // the one single whose shortest decimal form reads back, through a
                            // double, as its neighbour: only the writer's read-back check saves it
                            7.03853069e-26f, -7.03853069e-26f};
    for (const float v : values) {
        const std::string text = level_number_text(v);
        double read = 0;
        ASSERT_TRUE(parse_decimal(text, read)) << text;
        // The reader works in double and the level stores singles, so the value is narrowed before
        // the comparison.
        EXPECT_EQ(static_cast<float>(read), v) << text;
        EXPECT_EQ(text.find_first_of("eE"), std::string::npos) << "the reader takes no exponents: " << text;
    }
    EXPECT_EQ(level_number_text(7200.f), "7200");
    EXPECT_EQ(level_number_text(-0.f), "0");
}

TEST(LevelWriter, ALevelReadsBackUnchanged) {
    const LevelData level = smallLevel();
    const std::string text = write_level(level);
    // Start point, box count and four numbers a box, melon count and two numbers a melon, then a
    // filler and a flag for each box. The filler is "-" here and "x" in other level texts; the
    // reader takes both.
    EXPECT_EQ(text, "6360;-360;2;480;3720;615;135;1320.5;4680.25;4935;135;1;2160;3600;-;false;-;true;\n");
    const LevelData back = readBack(text);
    EXPECT_EQ(back.start_x, level.start_x);
    EXPECT_EQ(back.start_y, level.start_y);
    EXPECT_EQ(back.guards, level.guards);
    ASSERT_EQ(back.boxes.size(), 2u);
    EXPECT_EQ(back.boxes[1].left, 1320.5f);
    EXPECT_EQ(back.boxes[1].top, 4680.25f);
    EXPECT_EQ(back.melons[0].top, 3600.f);
}

// One way to spoil smallLevel() and the single fault it must cause. index counts from 0, while
// words is part of the message, where the melon at index 0 is called Melon 1.
struct FaultCase {
    const char* name;
    void (*spoil)(LevelData&);
    LevelFault::Item item;
    int index;
    const char* words;
};

// Each spoiler must cause exactly one fault. That is why the empty level loses its guard flags
// along with its boxes: flags left over would not match the box count. 32767.5 rounds to 32768,
// one past the top of the range.
const FaultCase kFaults[] = {
    {"box left too far right", [](LevelData& l) { l.boxes[1].left = 40000; }, LevelFault::Item::Box, 1,
     "Box 1: its left is 40000"},
    {"exit's top too far up", [](LevelData& l) { l.boxes[0].top = -32769; }, LevelFault::Item::Box, 0,
     "The exit (box 0): its top is -32769"},
    {"a half that rounds to even, past the top", [](LevelData& l) { l.boxes[1].width = 32767.5f; },
     LevelFault::Item::Box, 1, "its width is 32767.5"},
    {"not a number", [](LevelData& l) { l.boxes[1].height = NAN; }, LevelFault::Item::Box, 1,
     "its height is not a number"},
    {"melon out of range", [](LevelData& l) { l.melons[0].left = -50000; }, LevelFault::Item::Melon, 0,
     "Melon 1: its left is -50000"},
    {"no boxes", [](LevelData& l) { l.boxes.clear(), l.guards.clear(); }, LevelFault::Item::Level, 0,
     "needs at least the exit"},
    {"a guard flag missing", [](LevelData& l) { l.guards.pop_back(); }, LevelFault::Item::Level, 0,
     "1 guard flags for 2 boxes"},
};

TEST(LevelCheck, EachFaultIsFoundAndPlaced) {
    EXPECT_TRUE(check_level(smallLevel()).empty());
    for (const FaultCase& c : kFaults) {
        LevelData level = smallLevel();
        c.spoil(level);
        const std::vector<LevelFault> faults = check_level(level);
        ASSERT_EQ(faults.size(), 1u) << c.name;
        EXPECT_EQ(faults[0].item, c.item) << c.name;
        EXPECT_EQ(faults[0].index, c.index) << c.name;
        EXPECT_NE(faults[0].what.find(c.words), std::string::npos) << c.name << ": " << faults[0].what;
    }
}

TEST(LevelCheck, RoundingJustInsideTheRangeIsFine) {
    LevelData level = smallLevel();
    level.boxes[1].left = 32767.4f;
    level.boxes[1].top = -32768.5f;  // a half rounds to the even -32768
    EXPECT_TRUE(check_level(level).empty());
}

// The loader reads files shorter than 32767 bytes: 32766 is the longest that is read.
TEST(LevelCheck, TheFileLimitFallsWhereTheLoadersDoes) {
    LevelData level = smallLevel();
    while (write_level(level).size() + 4 <= kLevelFileLimit - 1) level.melons.push_back({0, 0});
    // widen one melon's number a digit at a time until the file is exactly 32766 bytes
    int digits = 1;
    // Each added melon is the four bytes "0;0;", and the loop above stops at 32764. The last
    // melon's left then becomes 10, for 32765 bytes, and 100, for 32766.
    while (write_level(level).size() < kLevelFileLimit - 1)
        level.melons.back().left = static_cast<float>(std::pow(10.0, digits++));
    ASSERT_EQ(write_level(level).size(), kLevelFileLimit - 1);
    EXPECT_TRUE(check_level(level).empty());
    EXPECT_TRUE(std::holds_alternative<LevelData>(parse_level(write_level(level))));

    // From 100 to 1000: still inside the coordinate range, so the length is the one fault
    // reported.
    level.melons.back().left *= 10;  // one more byte
    ASSERT_EQ(write_level(level).size(), kLevelFileLimit);
    const std::vector<LevelFault> faults = check_level(level);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].what.find("32767 bytes long"), std::string::npos) << faults[0].what;
}

}  // namespace
}  // namespace zorblax
