// The sounds read from the state: each rule of the game, run by the real tick, is heard as
// the sound of what it did, and nothing is heard that did not happen.

#include <gtest/gtest.h>

#include <vector>

#include "game/butter_time.h"
#include "game/tick.h"
#include "level/loader.h"
#include "sound/sound_events.h"
#include "support/game_fixture.h"
#include "ui/keys.h"

namespace zorblax::sound {
namespace {

constexpr int kKeyUp = 38;
constexpr Integer kFloorTop = 3000;  // twips

std::vector<SoundId> ids(const std::vector<SoundEvent>& events) {
    std::vector<SoundId> out;
    for (const SoundEvent& e : events) out.push_back(e.sound);
    return out;
}

// A floor across the window with a wall standing on it, a melon, and a guard on a box of
// its own; the exit far out of the way. The player starts in the air above the floor.
struct SoundEventsTest : ::testing::Test {
    testing::Fixture fx;
    Form1& f = fx.f;
    Snapshot before;
    std::vector<SoundEvent> events;

    void SetUp() override {
        testing::LevelText level;
        level.start_x = 1000;
        level.start_y = 2000;
        level.boxes = {{20000, -20000, 600, 135},   // the exit
                       {0, kFloorTop, 13000, 200},  // the floor
                       {5000, 1000, 300, 2000},     // a wall
                       {9000, 6000, 2000, 135}};    // the guard's box, below the floor
        level.melons = {{3000, 2500}, {3500, 2500}};
        level.guards = {false, false, false, true};
        fx.load(level.str());
    }

    // One tick, and what it sounds like.
    std::vector<SoundId> tick_heard() {
        before.take(f);
        tick(fx.game);
        events_between(before, f, Step::Tick, events);
        return ids(events);
    }

    // The level as it was first loaded, in a fresh game.
    void reload() {
        const std::string level = fx.platform.files["lvl2.txt"];
        fx.game = Game(fx.platform, 7);
        fx.load(level);
    }

    void land() {
        for (int i = 0; i < 200 && !f.on_ground; ++i) tick(fx.game);
        ASSERT_TRUE(f.on_ground);
    }
};

TEST_F(SoundEventsTest, HoldingUpOnTheGroundIsHeardAsAJumpAndThePlayerRises) {
    land();
    f.key_up = true;
    EXPECT_EQ(tick_heard(), std::vector{SoundId::Jump});
    const Integer y = f.pos_y;
    EXPECT_LT(f.pos_y, before.pos_y);  // y grows downwards
    // in the air the held key jumps no more
    EXPECT_EQ(tick_heard(), std::vector<SoundId>{});
    EXPECT_LT(f.pos_y, y);
}

TEST_F(SoundEventsTest, UpInTheAirIsNoJump) {
    f.key_up = true;
    ASSERT_FALSE(f.on_ground);
    EXPECT_EQ(tick_heard(), std::vector<SoundId>{});
}

TEST_F(SoundEventsTest, UpAgainstAWallIsHeardAsAWallJumpThatPushesAway) {
    // run into the wall's left side in the air, then jump off it
    f.pos_x = 4300;
    f.pos_y = 1500;
    f.key_right = true;
    for (int i = 0; i < 60 && !f.wall_right; ++i) tick(fx.game);
    ASSERT_TRUE(f.wall_right);
    ASSERT_FALSE(f.on_ground);
    f.key_right = false;
    f.key_up = true;
    const Integer speed_x = f.speed_x;
    EXPECT_EQ(tick_heard(), std::vector{SoundId::WallJump});
    EXPECT_LT(f.speed_x, speed_x);  // pushed off to the left
}

TEST_F(SoundEventsTest, AKeyPressedIsNoJumpUntilATickJumps) {
    land();
    before.take(f);
    Form_KeyDown(fx.game, kKeyUp);
    events_between(before, f, Step::Event, events);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(tick_heard(), std::vector{SoundId::Jump});
}

TEST_F(SoundEventsTest, EachMelonIsHeardWhenTheTickTakesIt) {
    land();
    f.key_right = true;
    std::vector<int> taken;
    for (int i = 0; i < 200 && f.melons_got < 2; ++i) {
        const Integer got = f.melons_got;
        tick_heard();
        for (const SoundEvent& e : events) {
            if (e.sound == SoundId::Melon) taken.push_back(e.melon);
        }
        EXPECT_EQ(static_cast<int>(events.size()), f.melons_got - got) << "tick " << i;
    }
    EXPECT_EQ(taken, (std::vector{1, 2}));
    EXPECT_FALSE(f.Melon[1].Visible);
    EXPECT_FALSE(f.Melon[2].Visible);
}

TEST_F(SoundEventsTest, ALifeLostIsHeardByItsCause) {
    struct Case {
        const char* cause;
        void (*set_up)(Form1&);
        int lives_lost;
        std::vector<SoundId> heard;
    };
    const Case cases[] = {
        {"a guard",
         [](Form1& g) {
             g.pos_x = static_cast<Integer>(g.enemy[3].Left);
             g.pos_y = static_cast<Integer>(g.enemy[3].Top);
         },
         1,
         {SoundId::LifeLostGuard}},
        {"butter time", [](Form1& g) { g.butter_time = 1; }, 1, {SoundId::LifeLostButter}},
        {"below the world", [](Form1& g) { g.pos_y = 25001; }, 1, {SoundId::LifeLostWorld}},
        {"right of the world", [](Form1& g) { g.pos_x = 25001; }, 1, {SoundId::LifeLostWorld}},
        {"below the world from a start right of it",
         [](Form1& g) {
             g.pos_y = -25001;
             g.start_x = 30000;
         },
         2,
         {SoundId::LifeLostWorld}},
        {"butter time and the world in one tick",
         [](Form1& g) {
             g.butter_time = 0;
             g.pos_y = 26000;
         },
         1,
         {SoundId::LifeLostButter}},  // the butter's life puts the player back first
        {"the last life",
         [](Form1& g) {
             g.lives = 0;
             g.butter_time = 1;
         },
         1,
         {SoundId::GameOver}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cause);
        reload();
        f.lives = 3;
        c.set_up(f);
        const Integer lives = f.lives;
        EXPECT_EQ(tick_heard(), c.heard);
        EXPECT_EQ(f.lives, lives - c.lives_lost);
    }
}

TEST_F(SoundEventsTest, TouchingTheExitWithEveryMelonIsHeardAsTheLevelComplete) {
    struct Case {
        const char* what;
        bool next_level_exists;
        SoundId heard;
    };
    for (const Case& c : {Case{"a level with one after it", true, SoundId::LevelComplete},
                          Case{"the last level", false, SoundId::Ending}}) {
        SCOPED_TRACE(c.what);
        reload();
        if (c.next_level_exists)
            fx.platform.files["lvl3.txt"] = fx.platform.files["lvl2.txt"];
        else
            fx.platform.files.erase("lvl3.txt");
        for (const std::size_t i : {1u, 2u}) f.Melon[i].Visible = false;
        f.melons_got = f.melon_count;
        f.pos_x = 20100;
        f.pos_y = -20000 - 300;
        EXPECT_EQ(tick_heard(), std::vector{c.heard});
        EXPECT_TRUE(f.progress_frame.Visible);
        EXPECT_EQ(f.ending_frame.Visible, !c.next_level_exists);
        // the panel stays up, and is not heard again
        EXPECT_EQ(tick_heard(), std::vector<SoundId>{});
    }
}

TEST_F(SoundEventsTest, BuildingAnotherLevelIsNotHeardAsMelonsTaken) {
    // a level with one melon instead of two: the second melon goes, the first shows again
    testing::LevelText small;
    small.start_x = 1000;
    small.start_y = 2000;
    small.boxes = {{20000, -20000, 600, 135}, {0, kFloorTop, 13000, 200}};
    small.melons = {{3000, 2500}};
    fx.platform.files["lvl3.txt"] = small.str();
    f.Melon[1].Visible = false;
    before.take(f);
    f.lvl = 3;
    ASSERT_TRUE(LoadLevel(fx.game));
    events_between(before, f, Step::Event, events);
    EXPECT_TRUE(events.empty());
}

}  // namespace
}  // namespace zorblax::sound
