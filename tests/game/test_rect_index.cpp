#include <gtest/gtest.h>

#include <vector>

#include "game/aabb.h"
#include "game/box_pass.h"
#include "game/rect_index.h"
#include "play/memory_platform.h"

namespace zorblax {
namespace {

// Boxes of every awkward kind: a wide floor, a thin wall, one that only touches
// another's edge, a negative width, one saturating at the top of the 16-bit range, one
// far below zero, a zero-width post.
const std::vector<Rect> kBoxes = {
    {480, 3720, 615, 135},    {0, 8400, 11700, 600},  {5000, 0, 200, 3000},   {5200, 2000, 300, 300},
    {9000, 6000, -700, 400},  {32000, 32000, 2000, 2000}, {-32768, -32768, 600, 600}, {7000, 5000, 0, 900},
    {1023, 511, 2, 2},
};

// Every box the player overlaps, as bits, by testing them all.
std::uint64_t overlapped_by_brute_force(const std::vector<Rect>& boxes, const Rect& player) {
    std::uint64_t bits = 0;
    for (std::size_t i = 0; i < boxes.size(); ++i)
        if (Overlap(player, boxes[i])) bits |= std::uint64_t{1} << i;
    return bits;
}

TEST(RectIndex, NamesEveryBoxThePlayerOverlaps) {
    RectIndex index;
    index.build(kBoxes, kBoxes.size());
    ASSERT_TRUE(index.built_from(kBoxes, kBoxes.size()));
    const Integer sizes[][2] = {{570, 570}, {1, 1}, {0, 0}, {-40, 570}, {3000, 20}};
    int overlaps = 0;
    for (const auto& size : sizes)
        for (std::int32_t x = -32768; x <= 32767; x += 97)
            for (std::int32_t y : {-32768, -32200, 0, 300, 511, 2000, 3200, 3720, 5000, 6100, 8000, 8399, 8999, 31900,
                                   32767}) {
                const Rect player{static_cast<Integer>(x), static_cast<Integer>(y), size[0], size[1]};
                std::int32_t x_low = 0, x_high = 0, y_low = 0, y_high = 0;
                RectIndex::span(player.left, player.width, x_low, x_high);
                RectIndex::span(player.top, player.height, y_low, y_high);
                const std::uint64_t truth = overlapped_by_brute_force(kBoxes, player);
                const std::uint64_t named = index.near(x_low, x_high, y_low, y_high);
                ASSERT_EQ(truth & ~named, 0u) << "player at " << x << ", " << y << " size " << size[0] << " x "
                                              << size[1];
                if (truth != 0) ++overlaps;
            }
    EXPECT_GT(overlaps, 100);  // the sweep does meet the boxes
}

TEST(RectIndex, KnowsWhenTheBoxesHaveChanged) {
    RectIndex index;
    index.build(kBoxes, kBoxes.size());
    std::vector<Rect> moved = kBoxes;
    moved[3].top = static_cast<Integer>(moved[3].top + 1);
    EXPECT_FALSE(index.built_from(moved, moved.size()));
    EXPECT_FALSE(index.built_from(kBoxes, kBoxes.size() - 1));
    std::vector<Rect> longer = kBoxes;
    longer.push_back({0, 0, 10, 10});
    EXPECT_TRUE(index.built_from(longer, kBoxes.size()));  // only the indexed part counts
    EXPECT_FALSE(index.built_from(longer, longer.size()));
}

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

TEST_F(BoxPassTest, MoreBoxesThanOneIndexHoldsAreAllTested) {
    std::vector<Rect> boxes(RectIndex::kMostRects + 6, Rect{-20000, -20000, 10, 10});
    boxes.back() = {0, 5000, 4000, 300};
    load_boxes(boxes);
    drop_player_at(1000, 4500);
    box_pass(game);
    EXPECT_TRUE(f.on_ground);
    EXPECT_EQ(f.pos_y, 5000 - 570 - 1);
}

}  // namespace
}  // namespace zorblax
