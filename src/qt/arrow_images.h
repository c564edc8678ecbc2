#pragma once
// The three off-screen arrows: solid black isosceles triangles on the window's grey,
// worked out pixel by pixel so they look the same on every machine.

#include <QImage>

namespace zorblax::qt {

enum class ArrowDirection { Left, Right, Up };

// Left and right arrows are 12 x 23 pixels, the up arrow 23 x 12.
QImage makeArrowImage(ArrowDirection direction);

}  // namespace zorblax::qt
