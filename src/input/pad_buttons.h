#pragma once
// What the gamepads hold, as one small set: the D-pad and the left stick already folded
// into four directions, and the three buttons the game uses.

#include <cstdint>

namespace zorblax::input {

enum PadButton : std::uint8_t {
    kPadLeft = 1u << 0,
    kPadRight = 1u << 1,
    kPadUp = 1u << 2,
    kPadDown = 1u << 3,
    kPadSouth = 1u << 4,  // the bottom face button (A on most pads)
    kPadEast = 1u << 5,   // the right face button (B on most pads)
    kPadStart = 1u << 6,
};

using PadButtons = std::uint8_t;  // some PadButton bits

}  // namespace zorblax::input
