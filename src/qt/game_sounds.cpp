#include "qt/game_sounds.h"

namespace zorblax::qt {

void GameSounds::after(const Form1& form, sound::Step step) {
    sound::events_between(before_, form, step, events_);
    // two melons in one tick are one melon's sound, not one twice as loud
    std::bitset<sound::kSoundCount> played;
    for (const sound::SoundEvent& e : events_) {
        const auto index = static_cast<std::size_t>(e.sound);
        if (played[index]) continue;
        played[index] = true;
        output_.play(e.sound);
    }
    follow(form);
}

}  // namespace zorblax::qt
