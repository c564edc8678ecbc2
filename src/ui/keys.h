#pragma once
// Keyboard and pause. The binding calls these for every key event the window sees,
// before the focused widget gets the key (which it still does).

#include "game/form.h"

namespace zorblax {

namespace keycode {
constexpr int kEscape = 27;
constexpr int kLeft = 37;
constexpr int kUp = 38;
constexpr int kRight = 39;
constexpr int kP = 80;
constexpr int kConsole = 223;  // the key left of "1"
}  // namespace keycode

void Form_KeyDown(Game& game, int key_code);
void Form_KeyUp(Game& game, int key_code);
// Places the pause overlay and the menu in the middle of the window.
void Form_Resize(Game& game);
// The window lost the keyboard: a key released elsewhere must not stay held.
void Form_FocusLost(Game& game);
// "Return To Game".
void Label5_Click(Game& game);

}  // namespace zorblax
