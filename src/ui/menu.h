#pragma once
// The pause menu, its sub-panels, the completion panel's button and the cheat console.
// The binding calls one function per click; text boxes are written back into the form
// by the binding before any of these runs.

#include "game/form.h"

namespace zorblax {

// Pressed look of the menu items Label1 to Label7, for any mouse button.
void menu_label_MouseDown(Label& item);
void menu_label_MouseUp(Label& item);

void Label2_Click(Game& game);    // "Enter A Level Code"
void Label3_Click(Game& game);    // "Vav Udi Do Rir Ovuzu"
void Label1_Click(Game& game);    // "Help / Credits"
void Label6_Click(Game& game);    // "Exit"
void Label4_Click(Game& game);    // closes Help_credits
void Label7_Click(Game& game);    // closes TheWay
void Label8_Click(Game& game);    // "Load Level"
void Label9_Click(Game& game);    // "Cancel"
void Command1_Click(Game& game);  // "LOAD LEVEL..."
void Command2_Click(Game& game);  // "+1 life"
void Command3_Click(Game& game);  // "Load Lvl"

// The help text that "Help / Credits" writes into Label10.
const std::string& help_text();

}  // namespace zorblax
