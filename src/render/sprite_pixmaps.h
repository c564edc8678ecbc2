#pragma once
// Pictures scaled once to each size they are shown at, so the paint pass only copies.

#include <QPixmap>
#include <QSize>
#include <string_view>
#include <vector>

#include "render/picture_store.h"

namespace zorblax::render {

class SpritePixmaps {
public:
    explicit SpritePixmaps(PictureStore& pictures) : pictures_(pictures) {}

    // Makes the scaled copy of `name` at `size` logical pixels if there is none yet.
    // Called before a repaint is asked for, never from the paint pass itself.
    void prepare(std::string_view name, QSize size, qreal dpr);

    // The prepared copy, or nullptr. Allocates nothing.
    const QPixmap* find(std::string_view name, QSize size, qreal dpr) const;

    // Pictures read after a copy was made (a placeholder replaced) make it stale.
    void clear() { entries_.clear(); }

private:
    struct Entry {
        std::string_view name;  // one of the game's picture name constants
        QSize size;
        qreal dpr;
        QPixmap pixmap;
    };
    PictureStore& pictures_;
    std::vector<Entry> entries_;
};

}  // namespace zorblax::render
