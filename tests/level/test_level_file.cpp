/*
 * Checks the level text format from single fields up to whole files. parse_decimal gets bare
 * numbers, parse_level gets whole texts, and quoted_text gets field excerpts. parse_level returns
 * a variant of LevelData or LevelProblem, so a test takes out the alternative it expects and then
 * looks at its values or wording. The last two tests cover the size limit of DirPlatform, on a
 * real folder, and the names of level files.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "level/level_file.h"
#include "level/quoted_text.h"
#include "play/dir_platform.h"
#include "support/game_fixture.h"

namespace zorblax {
namespace {

TEST(LevelFile, ReadsTheExampleLevel) {
    const auto parsed = parse_level(testing::kExampleLevel);
    ASSERT_TRUE(std::holds_alternative<LevelData>(parsed));
    const LevelData& level = std::get<LevelData>(parsed);
    EXPECT_EQ(level.start_x, 6360);
    EXPECT_EQ(level.start_y, 360);
    ASSERT_EQ(level.boxes.size(), 2u);
    EXPECT_EQ(level.boxes[1].width, 4935.0f);
    ASSERT_EQ(level.melons.size(), 1u);
    EXPECT_EQ(level.melons[0].left, 2160.0f);
    EXPECT_EQ(level.guards, (std::vector<bool>{false, true}));
}

TEST(LevelFile, NumberForms) {
    const std::pair<const char*, double> good[] = {
        {"12", 12},       {"-3", -3}, {"+7", 7}, {"0.5", 0.5}, {".5", 0.5}, {"5.", 5}, {" \t\r\n42\r\n", 42},
        {"-0.25", -0.25},
    };
    for (const auto& [text, value] : good) {
        double v = 0;
        EXPECT_TRUE(parse_decimal(text, v)) << text;
        EXPECT_EQ(v, value) << text;
    }
    // strtod would take the exponent, the hex form, inf and nan; this reader holds to plain
    // decimals. Whitespace is skipped at the ends but not inside, so "4 2" fails.
    for (const char* bad : {"", " ", "abc", "1,5", "1e3", "--1", "+", ".", "1.2.3", "0x10", "inf", "nan", "4 2"}) {
        double v = 0;
        EXPECT_FALSE(parse_decimal(bad, v)) << bad;
    }
}

TEST(LevelFile, CountsRoundHalvesToEvenAndGuardFlagsMustBeExact) {
    // The rounded counts decide how later fields are read: 2.5 gives two boxes, fields 4 to 11,
    // and 0.5 at field 12 gives no melons, so the guard pairs start at field 13. The second flag
    // is " true" with a leading space, which does not match and reads as false.
    const auto parsed = parse_level("2.5;3.5;2.5;0;0;10;10;20;0;10;10;0.5;x;true;x; true;");
    ASSERT_TRUE(std::holds_alternative<LevelData>(parsed));
    const LevelData& level = std::get<LevelData>(parsed);
    EXPECT_EQ(level.start_x, 2);
    EXPECT_EQ(level.start_y, 4);
    ASSERT_EQ(level.boxes.size(), 2u);   // 2.5 boxes is 2
    EXPECT_EQ(level.melons.size(), 0u);  // 0.5 melons is none
    EXPECT_EQ(level.guards, (std::vector<bool>{true, false}));
}

TEST(LevelFile, ProblemsNameTheFieldAndWhatWasFound) {
    // Fields count from 1 and boxes from 0, so the left of box b is field 4 + 4b: a count of 30000
    // is accepted, and the text then runs out at box 1 left, field 8. A last field without its
    // closing semicolon counts as missing. 32767.5 is refused because the half rounds to 32768.
    const std::pair<const char*, const char*> cases[] = {
        {"", "the file ends before the start x (field 1)"},
        {"1;2;", "the file ends before the box count (field 3)"},
        {"1;2;1;0;0;10;", "the file ends before box 0 height (field 7)"},
        {"1;2;1;0;0;10;10;0;x;", "the file ends before the guard flag of box 0 (field 10)"},
        {"1;2;1;0;zero;10;10;0;x;true;", "box 0 top (field 5) is \"zero\", which is not a number"},
        {"1;2;1;0;0;10;10;0;x;true", "the file ends before the guard flag of box 0"},
        {"1;2;0;0;", "the box count (field 3) is \"0\"; a level needs at least one box"},
        {"1;2;1;0;0;10;10;-1;x;true;", "the melon count (field 8) is \"-1\"; it cannot be negative"},
        {"40000;2;1;0;0;10;10;0;x;true;", "the start x (field 1) is \"40000\", outside the range -32768 to 32767"},
        {"1;2;1;0;0;1e5;10;0;x;true;", "box 0 width (field 6) is \"1e5\", which is not a number"},
        {"1;2;1;0;0;32767.5;10;0;x;true;", "outside the range"},
        {"1;2;30000;0;0;10;10;", "the file ends before box 1 left (field 8)"},
    };
    for (const auto& [text, expected] : cases) {
        const auto parsed = parse_level(text);
        ASSERT_TRUE(std::holds_alternative<LevelProblem>(parsed)) << text;
        EXPECT_NE(std::get<LevelProblem>(parsed).what.find(expected), std::string::npos)
            << text << " gave: " << std::get<LevelProblem>(parsed).what;
    }
}

TEST(LevelFile, NumbersTooSmallForADoubleAreZeroAndTooLargeOnesOutOfRange) {
    const std::string tiny = "0." + std::string(323, '0') + "1";  // about 1e-324
    for (const std::string& text : {tiny, "-" + tiny, "  " + tiny + "\n", "000" + tiny.substr(1)}) {
        // At about 1e-324 the text is below half the smallest double, so it rounds to zero.
        // Starting at 1 shows that the zero was really stored.
        double v = 1;
        EXPECT_TRUE(parse_decimal(text, v)) << text;
        EXPECT_EQ(v, 0.0) << text;
    }
    const auto level = parse_level("1;2;1;" + tiny + ";0;10;10;0;x;true;");
    ASSERT_TRUE(std::holds_alternative<LevelData>(level)) << std::get<LevelProblem>(level).what;
    EXPECT_EQ(std::get<LevelData>(level).boxes[0].left, 0.0f);

    const std::string huge = "1" + std::string(400, '0') + ".5";
    double v = 0;
    // The parser itself accepts an overflow and hands back infinity; parse_level is what refuses
    // it below.
    EXPECT_TRUE(parse_decimal(huge, v));
    EXPECT_TRUE(std::isinf(v));
    const auto too_big = parse_level("1;2;1;" + huge + ";0;10;10;0;x;true;");
    ASSERT_TRUE(std::holds_alternative<LevelProblem>(too_big));
    EXPECT_NE(std::get<LevelProblem>(too_big).what.find("outside the range -32768 to 32767"), std::string::npos);
}

// What the player reads must be what the file holds: counts as written, and quotes and
// control bytes escaped rather than passed on raw.
TEST(LevelFile, ProblemsQuoteTheFieldAsWrittenWithOddBytesEscaped) {
    // The zero byte needs a std::string with its length, 11, as a plain literal would end there.
    // That literal is split because \0 followed by 15 would be one octal escape, and the
    // byte-order mark is split so that its hex escape does not swallow the 6. 0.5 and -0.6 round
    // to 0 and -1, yet the message shows the text as written.
    const std::pair<std::string, std::string> cases[] = {
        {"1;2;0.5;", "the box count (field 3) is \"0.5\"; a level needs at least one box"},
        {"1;2;1;0;0;10;10;-0.6;x;true;", "the melon count (field 8) is \"-0.6\"; it cannot be negative"},
        {"1;2;1;\"615\";", "box 0 left (field 4) is \"\\\"615\\\"\", which is not a number"},
        {"1;2;1;6\r15x;", "box 0 left (field 4) is \"6\\r15x\", which is not a number"},
        {std::string("1;2;1;6\0"
                     "15;",
                     11),
         "box 0 left (field 4) is \"6\\015\", which is not a number"},
        {"1;2;1;\x7f\xff\\;", "box 0 left (field 4) is \"\\x7F\\xFF\\\\\", which is not a number"},
        {"\xEF\xBB\xBF"
         "6360;360;1;0;0;10;10;0;x;true;",
         "the file starts with a byte-order mark"},
    };
    for (const auto& [text, expected] : cases) {
        const auto parsed = parse_level(text);
        ASSERT_TRUE(std::holds_alternative<LevelProblem>(parsed)) << text;
        EXPECT_NE(std::get<LevelProblem>(parsed).what.find(expected), std::string::npos)
            << "expected: " << expected << "\ngave: " << std::get<LevelProblem>(parsed).what;
    }
}

TEST(LevelFile, QuotedTextIsCutAfterItsLimitWithoutSplittingAnEscape) {
    EXPECT_EQ(quoted_text("abc", 3), "\"abc\"");
    EXPECT_EQ(quoted_text("abcd", 3), "\"abc\"...");
    // The limit counts characters between the quotes after escaping: the carriage return becomes
    // two, and 2 + 2 is over 3, so the whole escape is dropped.
    EXPECT_EQ(quoted_text("ab\r", 3), "\"ab\"...");
    EXPECT_EQ(quoted_text(std::string(100000, 'x'), 40).size(), 45u);
}

TEST(LevelFile, QuotedFieldsStayShortAndPrintable) {
    const std::string junk = "1;2;1;0;" + std::string(100, '\x01') + ";";
    const auto parsed = parse_level(junk);
    const std::string& what = std::get<LevelProblem>(parsed).what;
    EXPECT_LT(what.size(), 120u);
    for (const char c : what) EXPECT_GE(static_cast<unsigned char>(c), 32);
}

TEST(LevelFile, FilesFromAFolderStopShortOf32767Bytes) {
    const auto folder = std::filesystem::temp_directory_path() / "zorblax_level_file_test";
    std::filesystem::create_directories(folder);
    DirPlatform platform(folder);
    for (const std::size_t size : {std::size_t{32766}, std::size_t{32767}}) {
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before it is read back.
        std::ofstream(folder / "big.txt", std::ios::binary) << std::string(size, ' ');
        const FileText file = platform.readTextFile("big.txt", kLevelFileLimit);
        EXPECT_EQ(file.status, size < 32767 ? FileText::Status::Ok : FileText::Status::TooLong) << size;
        if (size < 32767) {
            EXPECT_EQ(file.text.size(), size);
        }
    }
    EXPECT_EQ(platform.readTextFile("absent.txt", kLevelFileLimit).status, FileText::Status::Missing);
    std::filesystem::remove_all(folder);
}

TEST(LevelFile, FileNames) {
    EXPECT_EQ(level_file_name(1), "lvl1.txt");
    EXPECT_EQ(level_file_name(25), "lvl25.txt");
    // No range check is made here: zero and negative numbers still give a name.
    EXPECT_EQ(level_file_name(0), "lvl0.txt");
    EXPECT_EQ(level_file_name(-3), "lvl-3.txt");
}

}  // namespace
}  // namespace zorblax
