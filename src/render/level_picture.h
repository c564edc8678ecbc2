#pragma once
// Draws the play field of a form the way the window paints it: grey ground, then every
// surface control back to front in the form's stacking order.

#include <QImage>
#include <QString>

#include "game/form.h"

namespace zorblax::preview {

constexpr float kTwipsPerPixel = 15.0f;  // the window's scale: 875 x 688 pixels

// `pictureDir` holds the sprite bitmaps; a picture that is missing there is drawn as a
// plain dark placeholder, as the window does before any artwork has loaded.
QImage drawPlayField(const Form1& form, const QString& pictureDir);

}  // namespace zorblax::preview
