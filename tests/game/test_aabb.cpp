#include <gtest/gtest.h>

#include <vector>

#include "game/aabb.h"

namespace zorblax {
namespace {

struct Case {
    Rect a, b;
    bool overlap;
    Side side;
};

TEST(Aabb, OverlapAndContactSide) {
    const Case cases[] = {
        // standing on a wide box, 10 twips in
        {{1000, 1000, 570, 570}, {0, 1560, 5000, 200}, true, Side::Bottom},
        // bottom edge only touches the top edge
        {{0, 0, 570, 570}, {0, 570, 100, 100}, false, Side::Right},
        // equal depths go horizontal
        {{0, 0, 10, 10}, {5, 5, 10, 10}, true, Side::Right},
        // inside the vertical span, centres level: "top"
        {{0, 0, 10, 4}, {-100, -3, 300, 10}, true, Side::Top},
        // shallow from the right side: "left"
        {{950, 0, 100, 100}, {0, -500, 1000, 1000}, true, Side::Left},
        // a zero-width rectangle strictly inside still overlaps
        {{50, 0, 0, 10}, {0, 0, 100, 100}, true, Side::Left},
        // running into the face of a tall box from the left
        {{4444, 2429, 570, 570}, {5000, 0, 200, 3000}, true, Side::Right},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Overlap(c.a, c.b), c.overlap) << c.a.left << "," << c.a.top;
        if (c.overlap) {
            EXPECT_EQ(ContactSide(c.a, c.b), c.side) << c.a.left << "," << c.a.top;
        }
    }
}

TEST(Aabb, SharedEdgesOrCornersDoNotOverlap) {
    const Rect a{0, 0, 100, 100};
    for (const Rect& b : {Rect{100, 0, 50, 50}, Rect{-50, 0, 50, 50}, Rect{0, 100, 50, 50}, Rect{0, -50, 50, 50},
                          Rect{100, 100, 10, 10}})
        EXPECT_FALSE(Overlap(a, b)) << b.left << "," << b.top;
}

// The first overlapping rectangle of a list is the one asking Overlap in turn finds,
// wherever the list starts and ends (odd and even lengths, for the two-at-a-time scan),
// and at the 16-bit limits, where a far edge saturates.
TEST(Aabb, FirstOverlapFindsWhatOverlapFindsInTurn) {
    const Integer edges[] = {kIntegerMin, -30000, -5, 0, 1, 99, 100, 570, 32000, kIntegerMax};
    std::vector<Rect> rects;
    for (const Integer l : edges)
        for (const Integer t : edges)
            for (const Integer size : {Integer{0}, Integer{1}, Integer{100}, Integer{767}, kIntegerMax})
                rects.push_back({l, t, size, static_cast<Integer>(size / 2 + 1)});
    const Rect players[] = {{0, 0, 100, 100}, {32700, 32700, 570, 570}, {kIntegerMin, kIntegerMin, 10, 10},
                            {-1, 98, 2, 2}, {50, 50, 0, 0}, {kIntegerMax, kIntegerMax, kIntegerMax, kIntegerMax}};
    for (const Rect& player : players)
        for (std::size_t from = 0; from < 5; ++from)
            for (std::size_t end = from; end < rects.size(); end += 37) {
                std::size_t expected = from;
                while (expected < end && !Overlap(player, rects[expected])) ++expected;
                EXPECT_EQ(FirstOverlap(player, rects.data(), from, end), expected)
                    << "player at " << player.left << "," << player.top << ", from " << from << " to " << end;
            }
    // the melon pass's look ahead: Reaches asked in turn, its reach ends included
    for (const Rect& player : players) {
        const Integer reach_x = add(player.left, player.width), reach_y = add(player.top, player.height);
        for (std::size_t from = 0; from < 5; ++from)
            for (std::size_t end = from; end < rects.size(); end += 37) {
                std::size_t expected = from;
                while (expected < end && !Reaches(rects[expected], player.left, player.top, reach_x, reach_y))
                    ++expected;
                EXPECT_EQ(FirstReaching(player.left, player.top, reach_x, reach_y, rects.data(), from, end), expected)
                    << "span from " << player.left << "," << player.top << ", from " << from << " to " << end;
            }
    }
    // every overlap in order, as the box pass walks them
    const Rect player{0, 0, 100, 100};
    std::vector<std::size_t> walked, asked;
    for (std::size_t i = FirstOverlap(player, rects.data(), 0, rects.size()); i < rects.size();
         i = FirstOverlap(player, rects.data(), i + 1, rects.size()))
        walked.push_back(i);
    for (std::size_t i = 0; i < rects.size(); ++i)
        if (Overlap(player, rects[i])) asked.push_back(i);
    EXPECT_FALSE(asked.empty());
    EXPECT_EQ(walked, asked);
}

}  // namespace
}  // namespace zorblax
