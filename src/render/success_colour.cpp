/*
 * Green rises up to 0.5 and red falls after it, so 0.25 gives (220, 90, 40).
 */
#include "render/success_colour.h"

#include <algorithm>
#include <cmath>

namespace zorblax::render {

QColor successColour(double p) {
    p = std::clamp(p, 0.0, 1.0);
    const int red = p > 0.5 ? static_cast<int>(std::lround(2 * (1 - p) * 220)) : 220;
    const int green = p < 0.5 ? static_cast<int>(std::lround(2 * p * 180)) : 180;
    return QColor(red, green, 40);
}

}  // namespace zorblax::render
