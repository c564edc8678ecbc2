#include "game/offscreen_arrows.h"

namespace zorblax {

void offscreen_arrows(Form1& f) {
    const float x0 = f.player.Left, y0 = f.player.Top;
    const float w = f.player.Width, h = f.player.Height;

    // Up and left wait until the whole sprite has gone; right shows as soon as the
    // sprite starts to cross the edge. There is none for the bottom.
    ArrowBox& up = f.offscreenarrowup;
    if (y0 + h < 0) {
        up.Left = x0 + w / 2 - up.Width / 2;
        up.Top = 0;
        up.Visible = true;
    } else {
        up.Visible = false;
    }

    ArrowBox& right = f.Offscreenarrowright;
    if (x0 + w > f.Width) {
        right.Top = y0 + h / 2 - right.Height / 2;
        right.Left = f.Width - right.Width;
        right.Visible = true;
    } else {
        right.Visible = false;
    }

    ArrowBox& left = f.Offscreenarrowleft;
    if (x0 + w < 0) {
        left.Top = y0 + h / 2 - left.Height / 2;
        left.Left = 0;
        left.Visible = true;
    } else {
        left.Visible = false;
    }
}

}  // namespace zorblax
