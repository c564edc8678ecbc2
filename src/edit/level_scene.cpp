#include "edit/level_scene.h"

#include "level/loader.h"

namespace zorblax::edit {

void LevelScene::rebuild(const LevelData& level) {
    build_level(game_, level);
    // The first tick puts the player's sprite where the level starts it.
    Form1& f = game_.form;
    f.player.Left = f.start_x;
    f.player.Top = f.start_y;
}

}  // namespace zorblax::edit
