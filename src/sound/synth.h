#pragma once
// A small synthesiser for the game's sound effects: each sound is a few notes, and each note
// is one oscillator with a pitch slide, an envelope and a share of noise. It knows nothing
// of the game; the game's sounds are a table of these (sound/sound_set.h).

#include <cstdint>
#include <vector>

namespace zorblax::sound {

enum class Wave : std::uint8_t { Sine, Triangle, Square, Saw };

struct Note {
    double start_s = 0;  // seconds from the start of the sound
    Wave wave = Wave::Sine;
    double from_hz = 440;     // the pitch slides from here...
    double to_hz = 440;       // ...to here over the note, evenly in octaves
    double attack_s = 0.005;  // linear rise to the peak
    double hold_s = 0;        // at the peak
    double release_s = 0.1;   // curved fall to silence
    double volume = 0.5;      // peak, 1 is full scale
    double noise = 0;         // share of the note that is noise rather than tone, 0 to 1
    double noise_hz = 4000;   // the noise is low-passed here, so that it hisses softly

    double length_s() const { return attack_s + hold_s + release_s; }
};

struct Recipe {
    std::vector<Note> notes;
};

// The sound as 16-bit samples at `rate` frames per second, as long as its last note.
// The same recipe and rate always give the same samples.
std::vector<std::int16_t> synthesise(const Recipe& recipe, int rate);

}  // namespace zorblax::sound
