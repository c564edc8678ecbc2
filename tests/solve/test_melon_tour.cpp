// The way-finding that guides the solver: the way round the boxes, and the order of the
// melons when dropping past one leaves it out of reach for good.

#include <gtest/gtest.h>

#include "play/memory_platform.h"
#include "play/sim_run.h"
#include "solve/melon_tour.h"
#include "solve/navigation_grid.h"

namespace zorblax {
namespace {

constexpr Integer kCell = 60;  // twips

struct LevelGame {
    MemoryPlatform platform;
    Game game{platform, 1};
    explicit LevelGame(const std::string& text) {
        platform.files["lvl2.txt"] = text;
        std::string error;
        if (!start_headless(game, 2, error)) throw std::runtime_error(error);
    }
};

// The start is at the end of a ledge; melon 1 lies on a floor 4000 twips below, just
// past the ledge's end, melon 2 on a second ledge 4000 twips across the gap at the
// start's height, the exit on the floor. Nothing to climb back up by: whoever drops to
// melon 1 first has lost melon 2.
constexpr const char* kDropLevel =
    "1300;1300;4;7000;5700;400;300;0;2000;2000;200;6000;2000;1000;200;0;6000;8000;200;"
    "2;2400;5600;6400;1650;x;false;x;false;x;false;x;false;";

TEST(MelonTour, TakesTheMelonAboveBeforeDroppingToTheOneBelow) {
    LevelGame level(kDropLevel);
    const Form1& f = level.game.form;
    const NavigationGrid grid(f, kCell);
    const MelonTour tour(grid, f);
    MelonSet none, first_taken;
    first_taken.add(0);

    // The melon below is the nearer one...
    const Rect& below = f.melon_rects[1];
    const Rect& across = f.melon_rects[2];
    const float to_next = tour.way_to_next(f.start_x, f.start_y, none);
    EXPECT_NEAR(to_next, grid.distance_at(grid.distances_to(below, 0), f.start_x, f.start_y), 1.0f);
    EXPECT_LT(to_next, grid.distance_at(grid.distances_to(across, 0), f.start_x, f.start_y));
    // ...but from where it is taken the other cannot be reached any more,
    const Integer below_x = below.left, below_y = below.top;
    EXPECT_GE(tour.way_left(below_x, below_y, first_taken), NavigationGrid::kUnreachable);
    // while taking the one across first leaves a whole way to the exit.
    const float whole = tour.way_left(f.start_x, f.start_y, none);
    EXPECT_LT(whole, NavigationGrid::kUnreachable);
    EXPECT_GT(whole, to_next);
}

// The ways to the melons and the exit, worked out on several threads, are the ways one
// thread works out: the same way left from anywhere, with any melons taken.
TEST(MelonTour, TheSameOnAnyNumberOfThreads) {
    LevelGame level(kDropLevel);
    const Form1& f = level.game.form;
    const NavigationGrid grid(f, kCell);
    const MelonTour alone(grid, f);
    for (const unsigned threads : {2u, 3u, 8u}) {
        const MelonTour shared(grid, f, {}, threads);
        EXPECT_EQ(shared.longest_leg(), alone.longest_leg()) << threads << " threads";
        for (const int taken : {0, 1, 2, 3}) {
            MelonSet set;
            for (std::size_t m = 0; m < 2; ++m)
                if (taken >> m & 1) set.add(m);
            for (Integer x = 0; x <= 8000; x += 400)
                for (Integer y = 1000; y <= 6000; y += 500) {
                    ASSERT_EQ(shared.way_left(x, y, set), alone.way_left(x, y, set))
                        << threads << " threads, at " << x << "," << y << ", melons " << taken;
                    ASSERT_EQ(shared.way_to_next(x, y, set), alone.way_to_next(x, y, set))
                        << threads << " threads, at " << x << "," << y << ", melons " << taken;
                }
        }
    }
}

TEST(NavigationGrid, GoesRoundAWallRatherThanThroughIt) {
    // a floor, and a wall 2000 twips high standing on it between the start and the goal
    LevelGame level("1000;2400;3;8000;2700;400;300;0;3000;10000;200;4000;1000;300;2000;0;x;false;x;false;x;false;");
    const Form1& f = level.game.form;
    const NavigationGrid grid(f, kCell);
    const auto field = grid.distances_to(f.box_rects[0], kCell);
    const float way = grid.distance_at(field, f.start_x, f.start_y);
    const float straight = static_cast<float>(f.box_rects[0].left - f.start_x);
    EXPECT_LT(way, NavigationGrid::kUnreachable);
    EXPECT_GT(way, straight + 2 * 1000);  // up over the wall and down again, at least
}

}  // namespace
}  // namespace zorblax
