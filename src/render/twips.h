#pragma once
// The game measures everything in twips; the window shows them at a fixed 15 twips per
// logical pixel (875 x 688 pixels for the 13125 x 10320 twip window). Qt maps logical to
// device pixels on HiDPI screens.

#include <QRect>
#include <algorithm>
#include <cmath>

#include "game/controls.h"

namespace zorblax::render {

constexpr float kTwipsPerPixel = 15.0f;

// A level file can put a control anywhere a float reaches; far beyond the window nothing
// is visible anyway, so coordinates are held to a range that cannot overflow an int.
constexpr float kFarTwips = 1.0e6f;

inline int toPixels(float twips) {
    if (std::isnan(twips)) return 0;
    const float held = std::clamp(twips, -kFarTwips, kFarTwips);
    return static_cast<int>(std::lround(held / kTwipsPerPixel));
}

// Left/Top and Width/Height are rounded separately, as the control's own numbers are.
inline QRect pixelRect(const Control& c) {
    return {toPixels(c.Left), toPixels(c.Top), std::max(0, toPixels(c.Width)), std::max(0, toPixels(c.Height))};
}

}  // namespace zorblax::render
