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

// Returns whether the focused control still gets the key: every key but the console
// key, which only opens and closes the console and is never typed into a box.
bool Form_KeyDown(Game& game, int key_code);
// Whether one of the panels' one-line text boxes has the keyboard: P is then a letter.
bool typing_in_a_text_box(const Form1& form);
void Form_KeyUp(Game& game, int key_code);
// Places the pause overlay and the menu in the middle of the window.
void Form_Resize(Game& game);
// The window lost the keyboard: a key released elsewhere must not stay held.
void Form_FocusLost(Game& game);
// "Return To Game".
void Label5_Click(Game& game);

}  // namespace zorblax
