/*
 * Keeps the design of the game's sounds in one constant table: a printable name, a file path and
 * the notes to synthesise. A sound's row is found by the numeric value of its SoundId, so the rows
 * and the enumerators must stay in the same order. The public functions are plain lookups in that
 * table, which is built on the first one and does not change afterwards.
 */
#include "sound/sound_set.h"

namespace zorblax::sound {

namespace {

// Pitches of the notes the tunes use, in hertz (equal temperament, A4 = 440).
constexpr double kC3 = 130.81, kF3 = 174.61, kG3 = 196.00;
// The game over tune steps down kG4, kEb4, kC4, a C minor triad, and its last note then slides
// from kC4 to kC3: half the frequency, one octave lower.
constexpr double kC4 = 261.63, kD4 = 293.66, kEb4 = 311.13, kFs4 = 369.99, kG4 = 392.00, kA4 = 440.00;
constexpr double kC5 = 523.25, kE5 = 659.26, kG5 = 783.99, kA5 = 880.00;
constexpr double kC6 = 1046.50, kD6 = 1174.66, kE6 = 1318.51, kG6 = 1567.98;

// One note of a tune: a steady pitch, plucked.
constexpr Note plucked(double start_s, Wave wave, double hz, double hold_s, double release_s, double volume) {
    // Equal from_hz and to_hz make the slide zero octaves, and the noise share keeps its default
    // of 0, so only the tone is heard. The melon's second note starts at 0.06 and ends at 0.06 +
    // 0.005 + 0.03 + 0.16 = 0.255 s, which is the length of the whole sound.
    return Note{.start_s = start_s,
                .wave = wave,
                .from_hz = hz,
                .to_hz = hz,
                .attack_s = 0.005,
                .hold_s = hold_s,
                .release_s = release_s,
                .volume = volume};
}

struct Entry {
    std::string_view name;
    std::string_view file;
    // Fields a row leaves out take Note's defaults: the click names no wave, so it is a sine that
    // starts at 0.
    Recipe recipe;
};

// The sounds, in the order of SoundId. Volumes are chosen so that the sounds are about
// equally loud; the click is the quietest, the jump is heard most often and stays short.
const std::array<Entry, kSoundCount>& table() {
    // A local static is built once, on first use, so a caller need not care about initialisation
    // order between files. A new sound needs its enumerator, a larger kSoundCount and a row at the
    // same position; with a row too few this still compiles and the last entry is empty. Notes
    // that sound together are added and clipped at 1, so their volumes have to fit: the ending's
    // last chord sums to 0.35 + 0.3 + 0.12 + 0.12 = 0.89.
    static const std::array<Entry, kSoundCount> entries{{
        {"jump",
         "sounds/jump.wav",
         {{{.wave = Wave::Square,
            .from_hz = 280,
            .to_hz = 560,
            .attack_s = 0.004,
            .hold_s = 0.03,
            .release_s = 0.09,
            .volume = 0.22}}}},
        {"wall jump",
         "sounds/wall_jump.wav",
         {{{.wave = Wave::Square,
            .from_hz = 420,
            .to_hz = 840,
            .attack_s = 0.003,
            .hold_s = 0.02,
            .release_s = 0.07,
            .volume = 0.2},
           // the scuff of the foot on the wall
           {.from_hz = 200,
            .to_hz = 200,
            .attack_s = 0.001,
            .release_s = 0.05,
            .volume = 0.3,
            .noise = 1,
            .noise_hz = 3000}}}},
        {"melon",
         "sounds/melon.wav",
         {{plucked(0, Wave::Sine, kC6, 0.02, 0.08, 0.35), plucked(0.06, Wave::Sine, kG6, 0.03, 0.16, 0.35)}}},
        {"life lost to a guard",
         "sounds/life_lost_guard.wav",
         {{{.wave = Wave::Square,
            .from_hz = 330,
            .to_hz = 110,
            .attack_s = 0.003,
            .hold_s = 0.05,
            .release_s = 0.22,
            .volume = 0.25,
            .noise = 0.25,
            .noise_hz = 2500}}}},
        {"life lost to butter time",
         "sounds/life_lost_butter.wav",
         {{{.wave = Wave::Triangle,
            .from_hz = kA4,
            .to_hz = 415,
            .attack_s = 0.01,
            .hold_s = 0.08,
            .release_s = 0.07,
            .volume = 0.4},
           {.start_s = 0.16,
            .wave = Wave::Triangle,
            .from_hz = kFs4,
            .to_hz = 349,
            .attack_s = 0.01,
            .hold_s = 0.08,
            .release_s = 0.07,
            .volume = 0.4},
           {.start_s = 0.32,
            .wave = Wave::Triangle,
            .from_hz = kD4,
            .to_hz = kC4,
            .attack_s = 0.01,
            .hold_s = 0.12,
            .release_s = 0.2,
            .volume = 0.4}}}},
        {"life lost out of the world",
         "sounds/life_lost_world.wav",
         {{{.from_hz = 1200, .to_hz = 160, .attack_s = 0.01, .hold_s = 0.25, .release_s = 0.2, .volume = 0.4}}}},
        {"level complete",
         "sounds/level_complete.wav",
         {{plucked(0, Wave::Triangle, kC5, 0.04, 0.12, 0.35), plucked(0.08, Wave::Triangle, kE5, 0.04, 0.12, 0.35),
           plucked(0.16, Wave::Triangle, kG5, 0.04, 0.12, 0.35), plucked(0.24, Wave::Triangle, kC6, 0.1, 0.3, 0.35),
           plucked(0.24, Wave::Sine, kC5, 0.1, 0.3, 0.2)}}},
        {"game over",
         "sounds/game_over.wav",
         {{plucked(0, Wave::Square, kG4, 0.12, 0.15, 0.2),
           plucked(0.25, Wave::Square, kEb4, 0.12, 0.15, 0.2),
           plucked(0.5, Wave::Square, kC4, 0.12, 0.15, 0.2),
           {.start_s = 0.75,
            .wave = Wave::Square,
            .from_hz = kC4,
            .to_hz = kC3,
            .attack_s = 0.005,
            .hold_s = 0.1,
            .release_s = 0.5,
            .volume = 0.2}}}},
        {"ending",
         "sounds/ending.wav",
         {{// the tune
           plucked(0, Wave::Triangle, kC5, 0.06, 0.08, 0.35), plucked(0.15, Wave::Triangle, kE5, 0.06, 0.08, 0.35),
           plucked(0.3, Wave::Triangle, kG5, 0.06, 0.08, 0.35), plucked(0.45, Wave::Triangle, kC6, 0.06, 0.08, 0.35),
           plucked(0.6, Wave::Triangle, kA5, 0.06, 0.08, 0.35), plucked(0.75, Wave::Triangle, kC6, 0.06, 0.08, 0.35),
           plucked(0.9, Wave::Triangle, kD6, 0.1, 0.12, 0.35), plucked(1.15, Wave::Triangle, kE6, 0.25, 0.45, 0.35),
           // the bass under it
           plucked(0, Wave::Sine, kC3, 0.3, 0.15, 0.3), plucked(0.6, Wave::Sine, kF3, 0.15, 0.1, 0.3),
           plucked(0.9, Wave::Sine, kG3, 0.1, 0.1, 0.3), plucked(1.15, Wave::Sine, kC3, 0.3, 0.4, 0.3),
           // and the last chord
           plucked(1.15, Wave::Sine, kG5, 0.25, 0.45, 0.12), plucked(1.15, Wave::Sine, kC6, 0.25, 0.45, 0.12)}}},
        {"click",
         "sounds/click.wav",
         {{{.from_hz = 1800,
            .to_hz = 1200,
            .attack_s = 0.001,
            .hold_s = 0.004,
            .release_s = 0.02,
            .volume = 0.3,
            .noise = 0.3,
            .noise_hz = 6000}}}},
    }};
    return entries;
}

// The index is not range-checked, so id must be one of the declared enumerators.
const Entry& entry(SoundId id) { return table()[static_cast<std::size_t>(id)]; }

}  // namespace

// The view is of a string literal and stays valid for the whole run.
std::string_view file_name(SoundId id) { return entry(id).file; }
std::string_view sound_name(SoundId id) { return entry(id).name; }
// Refers into the static table, so nothing is copied and the caller owns nothing.
const Recipe& recipe(SoundId id) { return entry(id).recipe; }

}  // namespace zorblax::sound
