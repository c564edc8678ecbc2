#pragma once
// The one drawing of a level's boxes, melons, guards and player, shared by the play
// field and the level editor, so that a level looks the same in both. It draws in the
// window's pixels (15 twips each); a caller that shows the level at another scale sets
// that scale on its QPainter.

#include <QPainter>
#include <QRect>

#include "game/form.h"
#include "render/picture_store.h"
#include "render/sprite_pixmaps.h"

namespace zorblax::render {

class LevelPainter {
public:
    explicit LevelPainter(PictureStore& pictures) : pictures_(pictures), sprites_(pictures) {}

    // Makes the scaled copy of a visible sprite's picture, for a target of `dpr` device
    // pixels to one window pixel. Called before a repaint, never from the paint pass.
    void prepare(const Sprite& s, qreal dpr);
    // The same for the player, every melon and every guard of the form.
    void prepareLevel(const Form1& form, qreal dpr);
    // Drops every scaled copy: after a change of scale they are no longer wanted.
    void forgetPrepared() { sprites_.clear(); }

    // `visible` is the part of the window, in its pixels, that the target shows: what
    // lies wholly outside it is skipped.
    void drawSprite(QPainter& p, const Sprite& s, const QRect& visible, qreal dpr);
    void drawShape(QPainter& p, const Shape& s, const QRect& visible);

    // Draws `item` when it is a box, melon, guard or the player, and says whether it was
    // one of those; the window's labels and bars are the caller's.
    bool drawLevelItem(QPainter& p, const Form1& form, const SurfaceItem& item, const QRect& visible, qreal dpr);

private:
    PictureStore& pictures_;
    SpritePixmaps sprites_;
};

}  // namespace zorblax::render
