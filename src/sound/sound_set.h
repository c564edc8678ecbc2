#pragma once
// The game's sounds: which there are, the files they are kept in, and the recipe that
// makes each one. The recipes are the one place where the sounds are designed.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "sound/synth.h"

namespace zorblax::sound {

enum class SoundId : std::uint8_t {
    Jump,
    WallJump,
    Melon,
    LifeLostGuard,   // a guard touched the player
    LifeLostButter,  // butter time ran out
    LifeLostWorld,   // the player fell out of the world
    LevelComplete,
    GameOver,
    Ending,
    Click,  // a menu item or a panel's button
};
inline constexpr std::size_t kSoundCount = 10;

inline constexpr int kSoundRate = 22050;  // frames per second of the shipped files

// The file under the game's working directory, e.g. "sounds/jump.wav".
std::string_view file_name(SoundId id);
// A short name for messages and test output, e.g. "jump".
std::string_view sound_name(SoundId id);
const Recipe& recipe(SoundId id);

// Every sound, in the order of SoundId.
constexpr std::array<SoundId, kSoundCount> all_sounds() {
    std::array<SoundId, kSoundCount> ids{};
    for (std::size_t i = 0; i < kSoundCount; ++i) ids[i] = static_cast<SoundId>(i);
    return ids;
}

}  // namespace zorblax::sound
