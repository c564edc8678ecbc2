/*
 * Checks level codes in both directions. A made code is text whose character values add up to 111
 * times its level; reading one sums the code box, divides by 111 and rounds. The fixture's decode
 * puts a text in the box, expects success and an emptied box, and hands back the level. The last
 * two tests hang a handler on the platform's pump, so that other code runs in the middle of a
 * decode.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <set>

#include "fake_platform.h"
#include "level/level_code.h"
#include "level/loader.h"

namespace zorblax {
namespace {

int char_sum(const std::string& code) {
    // Where char is signed, a character above 127 would count as negative; the cast keeps every
    // term between 0 and 255.
    return std::accumulate(code.begin(), code.end(), 0,
                           [](int sum, char c) { return sum + static_cast<unsigned char>(c); });
}

struct CodeTest : ::testing::Test {
    testing::FakePlatform platform;
    Game game{platform};  // clock-seeded, as in the game

    Integer decode(const std::string& text) {
        game.form.lvlCode_Box.Text = text;
        // No text used here decodes to -999, so a decode that reports success without setting the
        // level shows up in the caller's comparison.
        Integer level = -999;
        EXPECT_TRUE(decode_level_code(game, level));
        EXPECT_EQ(game.form.lvlCode_Box.Text, "");
        return level;
    }
};

TEST_F(CodeTest, EveryMadeCodeDecodesToItsLevel) {
    for (int level = 1; level <= 400; ++level) {
        const std::string code = MakeLevelCode(game, static_cast<Integer>(level));
        ASSERT_EQ(char_sum(code), level * 111) << level;
        ASSERT_EQ(decode(code), level) << level;
    }
    // The highest level an Integer holds: the characters must add up to 32767 * 111 = 3637137,
    // which is far beyond 16 bits.
    EXPECT_EQ(decode(MakeLevelCode(game, 32767)), 32767);
}

TEST_F(CodeTest, ShapeOfMadeCodes) {
    EXPECT_EQ(MakeLevelCode(game, 1), "o");
    EXPECT_EQ(MakeLevelCode(game, 2), std::string("y") + static_cast<char>(222 - 121));
    EXPECT_EQ(MakeLevelCode(game, 0), "");
    EXPECT_EQ(MakeLevelCode(game, -5), "");
    std::set<std::string> codes;
    for (int i = 0; i < 20; ++i) {
        const std::string code = MakeLevelCode(game, 40);
        // The last two characters are left out of the letter check. Writing c + 2 < size instead
        // of c < size - 2 keeps the unsigned subtraction from wrapping on a code shorter than two.
        for (std::size_t c = 0; c + 2 < code.size(); ++c) ASSERT_TRUE(code[c] >= 'a' && code[c] <= 'z');
        codes.insert(code);
    }
    // The letters are drawn at random, so a few repeats among the 20 codes are allowed.
    EXPECT_GT(codes.size(), 15u);
}

TEST_F(CodeTest, TailPumpsEventsAtMostTwice) {
    MakeLevelCode(game, 50);
    EXPECT_GE(platform.pumps, 1);
    EXPECT_LE(platform.pumps, 2);
}

TEST_F(CodeTest, TypedTextsNameTheNearestLevel) {
    EXPECT_EQ(decode(""), 0);
    EXPECT_EQ(decode("qs"), 2);          // 113 + 115 = 228
    EXPECT_EQ(decode("ENTER A LEVEL CODE"), 11);  // other capitals are just text: 1202 / 111
    EXPECT_EQ(decode(std::string(1, static_cast<char>(166))), 1);  // 166 / 111 rounds to 1
    EXPECT_EQ(decode(std::string(1, static_cast<char>(167))), 2);
    game.form.lvlCode_Box.Text = kCodePrompt;
    Integer level = 7;
    EXPECT_FALSE(decode_level_code(game, level));
    EXPECT_EQ(level, 7);
    EXPECT_EQ(game.form.lvlCode_Box.Text, kCodePrompt);
}

TEST_F(CodeTest, AHandlerDuringTheDecodeChangesWhatIsRead) {
    int pumps = 0;
    platform.on_pump = [&] {
        // Only the first pump adds a letter. The box then holds "oo", 222 / 111 = 2, which shows
        // that the text is read after the pump and not before it.
        if (++pumps == 1) game.form.lvlCode_Box.Text += "o";  // one more level's worth
    };
    EXPECT_EQ(decode("o"), 2);
}

TEST_F(CodeTest, ALoadStartedDuringAnotherLoadsDecodeIsIgnored) {
    platform.files["lvl1.txt"] = "0;0;1;0;0;10;10;0;x;false;";
    platform.files["lvl5.txt"] = "5;5;1;0;0;10;10;0;x;false;";
    game.form.lives = 2;
    game.form.lvl = 9;
    game.form.lvlCode_Box.Text = MakeLevelCode(game, 5);
    bool nested_result = true;
    platform.on_pump = [&] {
        // The outer load has to overwrite this 1 with the level it decoded, 5, once the nested
        // call has been turned away.
        game.form.lvl = 1;
        nested_result = LoadLevel(game);
    };
    ASSERT_TRUE(LoadLevel(game));
    EXPECT_FALSE(nested_result);
    EXPECT_EQ(game.form.lvl, 5);
    EXPECT_EQ(game.form.start_x, 5);
    EXPECT_EQ(game.form.lives, 3);  // one load, one life
}

}  // namespace
}  // namespace zorblax
