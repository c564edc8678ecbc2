#pragma once
// The game as the player starts it: the platform, the rules, the window and its sounds,
// with the audio device opened once the first frame is up. The game's main and the
// start-up probe both start the game through here, so that what is measured is what is
// played. Made after the QApplication.

#include "game/form.h"
#include "qt/game_sounds.h"
#include "qt/game_window.h"
#include "qt/qt_platform.h"
#include "qt/sound_output.h"

namespace zorblax::qt {

class GameSession {
public:
    GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    GameWindow& window() { return window_; }

private:
    // Declared first, so destroyed last: the sounds outlast the window, and the game over
    // is heard after it has closed.
    SoundOutput output_;
    GameSounds sounds_;
    QtPlatform platform_;
    Game game_;
    GameWindow window_;
};

}  // namespace zorblax::qt
