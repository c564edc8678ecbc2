#pragma once
// What the window plays: after each tick and each handled event, the sounds that the
// change of the game's state calls for (sound/sound_events.h); a click for a menu item or
// a panel's button; and silence while the game is paused or a message is up.

#include <bitset>
#include <vector>

#include "game/form.h"
#include "qt/sound_output.h"
#include "sound/sound_events.h"

namespace zorblax::qt {

class GameSounds {
public:
    explicit GameSounds(SoundOutput& output) : output_(output) {}

    // The window calls these around every tick (Step::Tick) and every handled event.
    void before(const Form1& form) { before_.take(form); }
    void after(const Form1& form, sound::Step step);
    // After every handled event: the game's sounds hold while it is paused.
    void follow(const Form1& form) { output_.setGamePaused(form.paused); }
    void click() { output_.play(sound::SoundId::Click); }
    // Around a modal message: nothing plays under it.
    void messageShown(bool shown) { output_.setMuted(shown); }

private:
    SoundOutput& output_;
    sound::Snapshot before_;
    std::vector<sound::SoundEvent> events_;
};

}  // namespace zorblax::qt
