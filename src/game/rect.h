#pragma once
#include "game/integer.h"

namespace zorblax {

// A box or melon as the rules see it: whole twips, right edge = left + width (exclusive).
struct Rect {
    Integer left = 0;
    Integer top = 0;
    Integer width = 0;
    Integer height = 0;
    bool operator==(const Rect&) const = default;
};

}  // namespace zorblax
