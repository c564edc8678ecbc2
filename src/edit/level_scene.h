#pragma once
// The play field of the level being edited, built by the game's own loader steps, so
// that the canvas shows exactly what play begins with.

#include "game/form.h"
#include "level/level_file.h"
#include "play/memory_platform.h"

namespace zorblax::edit {

class LevelScene {
public:
    LevelScene() = default;
    LevelScene(const LevelScene&) = delete;
    LevelScene& operator=(const LevelScene&) = delete;

    // Builds the field from `level`, whatever its numbers: an edit in progress may be out
    // of the file's range and still has to be seen.
    void rebuild(const LevelData& level);
    const Form1& form() const { return game_.form; }

private:
    // The loader asks nothing of its platform while it builds a field, except for the
    // clock that seeds the guards' headings, which the picture does not show.
    MemoryPlatform platform_;
    Game game_{platform_};
};

}  // namespace zorblax::edit
