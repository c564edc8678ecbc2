#include "game/offscreen_arrows.h"

namespace zorblax {

namespace {

// A side arrow stands at its edge of the window, level with the middle of the sprite.
void side_arrow(ArrowBox& arrow, bool shown, float left, float sprite_top, float sprite_height) {
    arrow.Visible = shown;
    if (!shown) return;
    arrow.Top = sprite_top + sprite_height / 2 - arrow.Height / 2;
    arrow.Left = left;
}

}  // namespace

void offscreen_arrows(Form1& f) {
    const float x0 = f.player.Left, y0 = f.player.Top;
    const float w = f.player.Width, h = f.player.Height;

    // Up and left wait until the whole sprite has gone; right shows as soon as the
    // sprite starts to cross the edge. There is none for the bottom.
    ArrowBox& up = f.offscreenarrowup;
    up.Visible = y0 + h < 0;
    if (up.Visible) {
        up.Left = x0 + w / 2 - up.Width / 2;
        up.Top = 0;
    }
    side_arrow(f.Offscreenarrowright, x0 + w > f.Width, f.Width - f.Offscreenarrowright.Width, y0, h);
    side_arrow(f.Offscreenarrowleft, x0 + w < 0, 0, y0, h);
}

}  // namespace zorblax
