/*
 * Takes lives and returns the player to the start; both world-edge tests go through LoseLife,
 * whose label update pops the score labels out when the text changes.
 */
#include "game/lives.h"

#include <cstdio>
#include <string>

namespace zorblax {

namespace {
// Both score labels spring out to full width and labeltimer takes over from there.
void pop_out_score_labels(Form1& f) {
    f.points_box.Width = kLabelPoppedWidth;
    f.lives_indicator.Width = kLabelPoppedWidth;
    f.labeltimer.Enabled = true;
}
}  // namespace

void write_lives_label(Form1& f) {
    char text[16];
    // The longest text, "lives:-32768", is 12 characters, so it fits and length is the true count.
    const int length = std::snprintf(text, sizeof text, "lives:%d", int{f.lives});
    const std::string_view written(text, static_cast<std::size_t>(length));
    if (f.lives_indicator.Caption == written) return;
    f.lives_indicator.Caption.assign(written);
    pop_out_score_labels(f);
}

void LoseLife(Form1& f) {
    // Zero is no floor here: 0 becomes -1, and sub stops only at -32768.
    f.lives = sub(f.lives, 1);
    f.died_in_level = true;
    write_lives_label(f);
    f.pos_x = f.start_x;
    f.pos_y = f.start_y;
    f.speed_x = 0;
    f.speed_y = 0;
}

void out_of_world_test(Form1& f) {
    if (f.pos_y > kWorldLimit || f.pos_y < -kWorldLimit) LoseLife(f);
    if (f.pos_x > kWorldLimit || f.pos_x < -kWorldLimit) LoseLife(f);
}

}  // namespace zorblax
