#pragma once
// The game's desktop icon at one size, made from a pixel-art drawing (data/art).

#include <QImage>
#include <string>

namespace zorblax::icons {

// The drawing's background (the colour of its top-left cell, wherever it reaches the
// border) becomes transparent, the figure is cropped to its own extent and centred on a
// square, and that square is scaled to `side` pixels: exactly when the square divides
// `side`, otherwise enlarged cell by cell and then smoothly reduced.
// Throws zorblax::art::ArtError when the drawing cannot be used.
QImage AppIcon(const std::string& drawing_text, const std::string& source_name, int side);

}  // namespace zorblax::icons
