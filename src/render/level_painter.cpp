/*
 * Works in two stages: the prepare calls make scaled pixmaps ahead of time, and the draw calls
 * look them up by picture, pixel size and dpr. Both stages take the size from pixelRect, so a copy
 * is found again only while the sprite's size, picture and dpr stay the same. drawLevelItem picks
 * the control for one stacking entry and passes it to drawSprite or drawShape.
 */
#include "render/level_painter.h"

#include "render/twips.h"

namespace zorblax::render {

namespace {

// Null for an index outside the array, so a stacking entry without a control draws nothing.
template <class T>
const T* element(const std::vector<T>& array, std::int32_t i) {
    return i >= 0 && static_cast<std::size_t>(i) < array.size() ? &array[static_cast<std::size_t>(i)] : nullptr;
}

}  // namespace

void LevelPainter::prepare(const Sprite& s, qreal dpr) {
    if (s.Visible) sprites_.prepare(s.Picture, pixelRect(s).size(), dpr);
}

void LevelPainter::prepareLevel(const Form1& form, qreal dpr) {
    prepare(form.player, dpr);
    for (const Sprite& m : form.Melon) prepare(m, dpr);
    for (const Sprite& e : form.enemy) prepare(e, dpr);
}

void LevelPainter::drawSprite(QPainter& p, const Sprite& s, const QRect& visible, qreal dpr) {
    if (!s.Visible) return;
    const QRect r = pixelRect(s);
    if (r.isEmpty() || !r.intersects(visible)) return;
    if (const QPixmap* pm = sprites_.find(s.Picture, r.size(), dpr))
        p.drawPixmap(r.topLeft(), *pm);
    else  // not prepared (a size too large to cache): correct, only slower
        p.drawImage(r, pictures_.image(s.Picture));
}

void LevelPainter::drawShape(QPainter& p, const Shape& s, const QRect& visible) {
    if (!s.Visible) return;
    const QRect r = pixelRect(s);
    if (r.isEmpty() || !r.intersects(visible)) return;
    p.fillRect(r, QColor(s.FillColor.r, s.FillColor.g, s.FillColor.b));
    // The outline is one window pixel on the shape's outermost pixels, drawn as four
    // fills so it is exactly that at any screen scale.
    const QColor black(Qt::black);
    p.fillRect(QRect(r.left(), r.top(), r.width(), 1), black);
    // QRect::bottom() and right() name the last pixel inside: left 10 and width 5 give right() 14,
    // so the edge stays within the fill.
    p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), black);
    p.fillRect(QRect(r.left(), r.top(), 1, r.height()), black);
    p.fillRect(QRect(r.right(), r.top(), 1, r.height()), black);
}

bool LevelPainter::drawLevelItem(QPainter& p, const Form1& form, const SurfaceItem& item, const QRect& visible,
                                 qreal dpr) {
    switch (item.kind) {
        case SurfaceKind::Player:
            drawSprite(p, form.player, visible, dpr);
            return true;
        case SurfaceKind::Box:
            if (const Shape* s = element(form.Box, item.index)) drawShape(p, *s, visible);
            // True even when the index has no control: the answer tells whether the kind belongs
            // to the level, not whether anything was drawn.
            return true;
        case SurfaceKind::Melon:
            if (const Sprite* s = element(form.Melon, item.index)) drawSprite(p, *s, visible, dpr);
            return true;
        case SurfaceKind::Enemy:
            if (const Sprite* s = element(form.enemy, item.index)) drawSprite(p, *s, visible, dpr);
            return true;
        default:
            return false;
    }
}

}  // namespace zorblax::render
