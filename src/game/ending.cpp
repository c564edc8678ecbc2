#include "game/ending.h"

#include <string>

#include "game/level_file_name.h"
#include "game/platform.h"

namespace zorblax {

bool is_last_level(Game& game, Integer level) {
    const FileText next = game.platform->readTextFile(level_file_name(add(level, 1)), kLevelFileLimit);
    // A next file that is there but too long or broken is still a next level: its load
    // says what is wrong with it.
    return next.status == FileText::Status::Missing;
}

void show_ending(Form1& f) {
    // the last level's bonuses, already counted into the points
    f.ending_bonus.Caption = f.Time_inform.Caption + ", " + f.lived_inform.Caption;
    f.final_points.Caption = "Final points: " + std::to_string(f.points);
    f.lives_left.Caption = "Lives left: " + std::to_string(f.lives);
    // The game is over: the score label shows the final score too, not the one from
    // before the last level's bonuses.
    f.points_box.Caption = "Points: " + std::to_string(f.points);
    Frame& panel = f.ending_frame;
    panel.Left = f.Width / 2 - panel.Width / 2;
    panel.Top = f.Height / 2 - panel.Height / 2;
    panel.Visible = true;
}

}  // namespace zorblax
