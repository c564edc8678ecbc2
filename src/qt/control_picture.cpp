#include "qt/control_picture.h"

#include <QPainter>

#include "qt/control_geometry.h"

namespace zorblax::qt {

ControlPicture::ControlPicture(render::PictureStore& pictures, QWidget* parent) : QWidget(parent), pictures_(pictures) {
    setAttribute(Qt::WA_TransparentForMouseEvents);  // decoration: clicks go to the panel
}

void ControlPicture::mirror(const Sprite& sprite) {
    mirrorGeometry(*this, sprite, shown_, first_);
    if (first_ || sprite.Picture != shown_.Picture) update();
    shown_ = sprite;
    first_ = false;
}

void ControlPicture::paintEvent(QPaintEvent*) {
    // Drawn only when the ending opens, so scaling here costs nothing in play.
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);  // pixel art stays crisp
    p.drawImage(rect(), pictures_.image(shown_.Picture));
}

}  // namespace zorblax::qt
