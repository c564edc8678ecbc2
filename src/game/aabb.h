#pragma once
// Axis-aligned rectangle tests on whole twips. Edges that only touch do not overlap.

#include "game/integer.h"
#include "game/rect.h"

namespace zorblax {

enum class Side : unsigned char { Left, Right, Top, Bottom };

// (inline: the box pass asks it of every box on every tick)
constexpr bool Overlap(const Rect& a, const Rect& b) {
    return add(a.left, a.width) > b.left && add(a.top, a.height) > b.top && a.top < add(b.top, b.height) &&
           a.left < add(b.left, b.width);
}

// The side of `a` at which `b` meets it: Bottom means `a` stands on `b`, Right means
// `b` touches a's right side. The depths are rough (a rectangle spanning the other's
// whole height counts from the top), and ties go to the horizontal answer.
Side ContactSide(const Rect& a, const Rect& b);

}  // namespace zorblax
