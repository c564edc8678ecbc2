#pragma once
// What the editor can pick out of a level: a box (0 is the exit), a melon, or the start.

#include <compare>
#include <set>

namespace zorblax::edit {

struct ItemRef {
    enum class Kind { Box, Melon, Start };
    Kind kind = Kind::Box;
    int index = 0;  // box index from 0, melon index from 0 (the game's melon 1 is index 0)
    auto operator<=>(const ItemRef&) const = default;
};

using ItemSet = std::set<ItemRef>;

// Where an item stands, in twips. A melon and the start use only left and top; the
// start's are whole numbers.
struct ItemState {
    float left = 0, top = 0, width = 0, height = 0;
    bool guard = false;  // boxes only
    bool operator==(const ItemState&) const = default;
};

}  // namespace zorblax::edit
