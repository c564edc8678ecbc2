#include "qt/arrow_images.h"

#include <QColor>
#include <cstdlib>

namespace zorblax::qt {

namespace {
constexpr int kArrowLength = 12;  // pixels from the base to the tip
constexpr int kArrowBase = 23;    // pixels across the base
constexpr int kMiddle = 11;       // the tip's row (or column) and the base's column (or row)
const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kGrey = qRgb(192, 192, 192);

bool isBlack(ArrowDirection d, int x, int y) {
    switch (d) {
        case ArrowDirection::Left:
            return x >= std::abs(y - kMiddle);
        case ArrowDirection::Right:
            return x <= kMiddle - std::abs(y - kMiddle);
        case ArrowDirection::Up:
            return std::abs(x - kMiddle) <= y;
    }
    return false;
}
}  // namespace

QImage makeArrowImage(ArrowDirection direction) {
    const bool upright = direction == ArrowDirection::Up;
    const int w = upright ? kArrowBase : kArrowLength;
    const int h = upright ? kArrowLength : kArrowBase;
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) img.setPixel(x, y, isBlack(direction, x, y) ? kBlack : kGrey);
    return img;
}

}  // namespace zorblax::qt
