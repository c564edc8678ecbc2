#pragma once
// Qt's key events turned into the game's key codes (the Windows virtual-key numbers the
// game names: arrows 37-40, Escape 27, letters their capital's code, 223 for the key
// left of "1").

class QKeyEvent;

namespace zorblax::qt {

// 0 for a key the game has no code for.
int gameKeyCode(const QKeyEvent& event);

}  // namespace zorblax::qt
