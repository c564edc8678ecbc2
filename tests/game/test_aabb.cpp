#include <gtest/gtest.h>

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

}  // namespace
}  // namespace zorblax
