#pragma once
// Where the editor reads the game's pictures: the level's own folder first, as the game
// reads its pictures beside its levels, then the working folder, then where an install or
// this build keeps them.

#include <QString>

#include "render/picture_store.h"

namespace zorblax::edit {

class PictureFolder {
public:
    render::PictureStore& store() { return store_; }
    QString path() const { return path_; }  // empty when no folder holds the pictures

    // Looks again for the pictures of the level at `levelPath` (empty for a new level).
    // True when the store now reads from elsewhere: what was drawn must be drawn again.
    bool lookFor(const QString& levelPath);

private:
    render::PictureStore store_;
    QString path_;
};

}  // namespace zorblax::edit
