#include <gtest/gtest.h>

#include <vector>

#include "game/box_pass.h"
#include "play/memory_platform.h"

namespace zorblax {
namespace {

class BoxPassTest : public ::testing::Test {
protected:
    // The boxes as a level load leaves them: the shapes and their rounded rectangles.
    void load_boxes(const std::vector<Rect>& rects) {
        f.Box.assign(rects.size(), Shape{});
        for (std::size_t i = 0; i < rects.size(); ++i) {
            f.Box[i].Left = rects[i].left;
            f.Box[i].Top = rects[i].top;
            f.Box[i].Width = rects[i].width;
            f.Box[i].Height = rects[i].height;
            f.Box[i].Visible = true;
        }
        f.box_rects = rects;
        f.box_count = static_cast<Integer>(rects.size());
    }
    void drop_player_at(Integer x, Integer y) {
        f.pos_x = x;
        f.pos_y = y;
        f.speed_x = 0;
        f.speed_y = -10;
        f.on_ground = false;
    }

    MemoryPlatform platform;
    Game game{platform, 1};
    Form1& f = game.form;
};

TEST_F(BoxPassTest, PushesOutOfTheBoxesAsTheyAreAfterALoadMovesThem) {
    const Rect far_exit{-20000, -20000, 100, 100};
    load_boxes({far_exit, {0, 5000, 4000, 300}});
    drop_player_at(1000, 4500);
    box_pass(game);
    EXPECT_TRUE(f.on_ground);
    EXPECT_EQ(f.pos_y, 5000 - 570 - 1);

    // the same list, its floor moved down: the old floor is gone, the new one holds
    load_boxes({far_exit, {0, 8000, 4000, 300}});
    drop_player_at(1000, 4500);
    box_pass(game);
    EXPECT_FALSE(f.on_ground);
    EXPECT_EQ(f.pos_y, 4500);
    drop_player_at(1000, 7500);
    box_pass(game);
    EXPECT_TRUE(f.on_ground);
    EXPECT_EQ(f.pos_y, 8000 - 570 - 1);
}

TEST_F(BoxPassTest, LaterBoxesAreTestedWhereAnEarlierPushLeftThePlayer) {
    // Box 1 lifts the player out of it into box 2, which it did not touch before and
    // now hits with its head; box 3 it touched before the lift and no longer does.
    load_boxes({{-20000, -20000, 100, 100}, {1000, 2000, 2000, 300}, {1300, 1400, 100, 50}, {1250, 2200, 50, 50}});
    drop_player_at(1200, 1800);
    box_pass(game);
    EXPECT_EQ(f.pos_y, 1400 + 50 + 1);  // under box 2, not on box 1 (2000 - 570 - 1)
    EXPECT_FALSE(f.on_ground);
    EXPECT_EQ(f.speed_y, 0);
    EXPECT_EQ(f.pos_x, 1200);
}

}  // namespace
}  // namespace zorblax
