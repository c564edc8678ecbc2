/*
 * Settles the end of a level in one go: counts the bonuses, fills and shows the completion panel,
 * then puts the player back at the start. The ending comes last because it reads the points and
 * the bonus captions written here.
 */
#include "game/completion.h"

#include <cmath>
#include <string>

#include "game/ending.h"
#include "game/level_code.h"

namespace zorblax {

void exit_test(Game& game) {
    Form1& f = game.form;
    if (f.melons_got != f.melon_count) return;

    // Part points are dropped: 9950 ticks left give 99.5, so 99 points.
    const auto time_bonus = static_cast<Integer>(std::floor(f.butter_time / kTicksPerTimePoint));
    // One death in the level forfeits this bonus; otherwise 3 lives give 15 points.
    const Integer lived_bonus = f.died_in_level ? Integer{0} : mul(f.lives, kLivedBonusPerLife);

    f.Melons_inform.Caption = "Melons collected :" + std::to_string(f.melon_count);
    f.Time_inform.Caption = "Time Bonus: " + std::to_string(time_bonus);
    f.lived_inform.Caption = "Lived Bonus: " + std::to_string(lived_bonus);
    f.points = add(f.points, time_bonus);
    f.points = add(f.points, lived_bonus);
    f.Timer.Enabled = false;
    f.lvlCode_label.Caption = "Well done my young toast, you have done well in completing level " +
                              std::to_string(f.lvl) + ", the code for the next level is:";
    f.lvlCode_Box.Text = MakeLevelCode(game, add(f.lvl, 1));

    f.progress_frame.Left = f.Width / 2 - f.progress_frame.Width / 2;
    f.progress_frame.Top = f.Height / 2 - f.progress_frame.Height / 2;
    f.progress_frame.Visible = true;

    // Position, melons and held keys are cleared so that none of them carries over from the
    // finished level.
    f.pos_x = f.start_x;
    f.pos_y = f.start_y;
    f.speed_y = 3;
    f.speed_x = 0;
    f.melons_got = 0;
    f.key_left = false;
    f.key_right = false;
    f.key_up = false;

    // No level follows: the game is won, and the ending covers the code for a level that
    // does not exist.
    if (is_last_level(game, f.lvl)) show_ending(f);
}

}  // namespace zorblax
