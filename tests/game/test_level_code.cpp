/*
 * Checks level codes in both directions. The characters of a code add up to 111 times its level,
 * so MakeLevelCode strings random letters together and closes with a tail that makes up the rest,
 * while decode_level_code divides the sum of the text in the code box by 111 and rounds. Both pump
 * events as they work, so a handler can change the box or start another load midway, and the last
 * tests do just that.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>

#include "game/level_code.h"
#include "level/loader.h"
#include "support/game_fixture.h"

namespace zorblax {
namespace {

int char_sum(const std::string& code) {
    // Plain char may be signed; without the cast a byte such as 166 would count as -90.
    return std::accumulate(code.begin(), code.end(), 0,
                           [](int sum, char c) { return sum + static_cast<unsigned char>(c); });
}

void expect_decodes_to(Game& game, const std::string& code, int level) {
    game.form.lvlCode_Box.Text = code;
    // A value that no code stands for, so a decode that never writes its result is noticed.
    Integer decoded = -999;
    ASSERT_TRUE(decode_level_code(game, decoded));
    ASSERT_EQ(decoded, level) << code;
}

struct CodeTest : ::testing::Test {
    MemoryPlatform platform;
    Game game{platform};  // clock-seeded, as in the game

    Integer decode(const std::string& text) {
        game.form.lvlCode_Box.Text = text;
        Integer level = -999;
        EXPECT_TRUE(decode_level_code(game, level));
        // A successful decode empties the box, so each call has to fill it again.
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
    // The sum here is 3637137. Held at the 16-bit limit of 32767 it would decode as 295, so the
    // adding needs a wider type.
    EXPECT_EQ(decode(MakeLevelCode(game, 32767)), 32767);
}

TEST_F(CodeTest, ShapeOfMadeCodes) {
    // 111 is the letter "o" itself. Level 2 needs 222, which is "y" (121) and 101, the letter "e".
    EXPECT_EQ(MakeLevelCode(game, 1), "o");
    EXPECT_EQ(MakeLevelCode(game, 2), std::string("y") + static_cast<char>(222 - 121));
    EXPECT_EQ(MakeLevelCode(game, 0), "");
    EXPECT_EQ(MakeLevelCode(game, -5), "");
    std::set<std::string> codes;
    for (int i = 0; i < 20; ++i) {
        const std::string code = MakeLevelCode(game, 40);
        // The last two characters are left out, as they may belong to the tail, which can hold
        // digits or capitals.
        for (std::size_t c = 0; c + 2 < code.size(); ++c) ASSERT_TRUE(code[c] >= 'a' && code[c] <= 'z');
        codes.insert(code);
    }
    EXPECT_GT(codes.size(), 15u);
}

bool typeable(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

bool lower(char c) { return c >= 'a' && c <= 'z'; }

// Every made code can be typed back: digits and letters only, the same random letters as
// ever (same draws, same count), and a tail that keeps the classic "y" and remainder
// wherever that was already typeable, else as many lower-case letters as the sum allows.
TEST(MadeCodes, AreTypeableAndDecodeToTheirLevelForEveryLevelAndManySeeds) {
    MemoryPlatform platform;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        Game game(platform, seed);
        Game draws(platform, seed);  // the same generator, drawn by hand
        // The sum for level 295 is 32745, the last one that fits in 16 bits.
        for (int level = 1; level <= 295; ++level) {
            const int pumps_before = platform.pumps;
            const std::string code = MakeLevelCode(game, static_cast<Integer>(level));
            const int target = level * 111;
            ASSERT_FALSE(code.empty());
            for (char c : code) ASSERT_TRUE(typeable(c)) << "level " << level << " seed " << seed << ": " << code;
            ASSERT_EQ(char_sum(code), target) << code;

            // the random phase: letters while at least 240 is left to make up
            std::size_t random_letters = 0;
            int sum = 0;
            // A letter takes at most 122, so at least 118 is left after the last draw, and at most
            // 239. That is why one or two characters can finish the code.
            while (target - sum >= 240) {
                const Integer drawn = RandomBetween(draws.random, platform, Integer{'a'}, Integer{'z'});
                ASSERT_LT(random_letters, code.size());
                ASSERT_EQ(static_cast<unsigned char>(code[random_letters]), drawn) << code;
                sum += drawn;
                ++random_letters;
            }
            const std::string tail = code.substr(random_letters);
            const int left = target - sum;
            ASSERT_TRUE(tail.size() == 1 || tail.size() == 2) << code;
            // Events are pumped once for each tail character and not for the random letters.
            EXPECT_EQ(platform.pumps - pumps_before, static_cast<int>(tail.size()));

            // A remainder of 239 gives "y" and 118, the letter "v". A remainder of 130 gives "y"
            // and 9, a tab, which cannot be typed.
            const std::string classic =
                left <= 122 ? std::string(1, static_cast<char>(left)) : std::string{'y', static_cast<char>(left - 121)};
            if (std::all_of(classic.begin(), classic.end(), typeable)) {
                EXPECT_EQ(tail, classic) << "level " << level;
            } else {
                const int lower_case = static_cast<int>(std::count_if(tail.begin(), tail.end(), lower));
                // Two lower-case letters need at least 97 + 97 = 194, and one beside a digit at
                // least 97 + 48 = 145. So 215 can be "a" and "v", 150 can be "a" and "5", and 130
                // has room for no lower-case letter.
                const int possible = left >= 2 * 'a' ? 2 : left >= 'a' + '0' ? 1 : 0;
                EXPECT_EQ(lower_case, possible) << "level " << level << ", remainder " << left << ": " << tail;
            }

            expect_decodes_to(game, code, level);
        }
        // the code drew nothing beyond its letters: both generators go on alike
        ASSERT_EQ(RandomBetween(game.random, platform, Integer{0}, Integer{1000}),
                  RandomBetween(draws.random, platform, Integer{0}, Integer{1000}));
    }
}

TEST_F(CodeTest, TailPumpsEventsAtMostTwice) {
    MakeLevelCode(game, 50);
    EXPECT_GE(platform.pumps, 1);
    EXPECT_LE(platform.pumps, 2);
}

TEST_F(CodeTest, TypedTextsNameTheNearestLevel) {
    EXPECT_EQ(decode(""), 0);
    EXPECT_EQ(decode("qs"), 2);                                    // 113 + 115 = 228
    EXPECT_EQ(decode("ENTER A LEVEL CODE"), 11);                   // other capitals are just text: 1202 / 111
    EXPECT_EQ(decode(std::string(1, static_cast<char>(166))), 1);  // 166 / 111 rounds to 1
    EXPECT_EQ(decode(std::string(1, static_cast<char>(167))), 2);
    // The untouched prompt is not a code: the call returns false and leaves both the level and the
    // box as they were.
    game.form.lvlCode_Box.Text = kCodePrompt;
    Integer level = 7;
    EXPECT_FALSE(decode_level_code(game, level));
    EXPECT_EQ(level, 7);
    EXPECT_EQ(game.form.lvlCode_Box.Text, kCodePrompt);
}

TEST_F(CodeTest, AHandlerDuringTheDecodeChangesWhatIsRead) {
    int pumps = 0;
    platform.on_pump = [&] {
        // Only the first pump adds the letter. The sum grows from 111 to 222, which shows that the
        // box is read again after events have run.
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
    // Starts as true, so the false expected below can only come from the nested call.
    bool nested_result = true;
    // Set only after the code is made, because MakeLevelCode pumps events too and would run this
    // handler before the outer load begins.
    platform.on_pump = [&] {
        game.form.lvl = 1;
        nested_result = LoadLevel(game);
    };
    ASSERT_TRUE(LoadLevel(game));
    EXPECT_FALSE(nested_result);
    // The handler set the level to 1, but the outer load goes on with its decoded 5 and takes the
    // start position from that file.
    EXPECT_EQ(game.form.lvl, 5);
    EXPECT_EQ(game.form.start_x, 5);
    // A load adds one life, 2 + 1 = 3; had the nested load run as well, there would be 4.
    EXPECT_EQ(game.form.lives, 3);  // one load, one life
}

}  // namespace
}  // namespace zorblax
