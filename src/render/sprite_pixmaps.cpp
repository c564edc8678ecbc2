#include "render/sprite_pixmaps.h"

#include <cmath>

namespace zorblax::render {

namespace {
// Larger than the window: such a sprite is drawn scaled on the fly instead of cached.
constexpr int kLargestSprite = 2048;  // logical pixels
}  // namespace

const QPixmap* SpritePixmaps::find(std::string_view name, QSize size, qreal dpr) const {
    for (const Entry& e : entries_)
        if (e.size == size && e.dpr == dpr && e.name == name) return &e.pixmap;
    return nullptr;
}

void SpritePixmaps::prepare(std::string_view name, QSize size, qreal dpr) {
    if (size.isEmpty() || size.width() > kLargestSprite || size.height() > kLargestSprite) return;
    if (find(name, size, dpr)) return;
    const QSize device(static_cast<int>(std::ceil(size.width() * dpr)),
                       static_cast<int>(std::ceil(size.height() * dpr)));
    QPixmap pm =
        QPixmap::fromImage(pictures_.image(name).scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    pm.setDevicePixelRatio(dpr);
    entries_.push_back({name, size, dpr, std::move(pm)});
}

}  // namespace zorblax::render
