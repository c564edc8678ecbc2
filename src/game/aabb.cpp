#include "game/aabb.h"

namespace zorblax {

namespace {

// How far `a` reaches into `b` along one axis; a span wholly inside the other's gives
// its own length.
Integer depth(Integer a_start, Integer a_len, Integer b_start, Integer b_len) {
    if (a_start <= b_start) return sub(add(a_start, a_len), b_start);
    if (add(a_start, a_len) >= add(b_start, b_len)) return sub(add(b_start, b_len), a_start);
    return a_len;
}

// Whether a's centre lies before b's on this axis: (as - bs) < (bs + bl) - (as + al).
bool centre_before(Integer a_start, Integer a_len, Integer b_start, Integer b_len) {
    return sub(a_start, b_start) < sub(add(b_start, b_len), add(a_start, a_len));
}

}  // namespace

Side ContactSide(const Rect& a, const Rect& b) {
    const Integer dv = depth(a.top, a.height, b.top, b.height);
    const Integer dh = depth(a.left, a.width, b.left, b.width);
    if (dh > dv) return centre_before(a.top, a.height, b.top, b.height) ? Side::Bottom : Side::Top;
    return centre_before(a.left, a.width, b.left, b.width) ? Side::Right : Side::Left;
}

}  // namespace zorblax
