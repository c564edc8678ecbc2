#include "sound/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zorblax::sound {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr double kFullScale = 32767;
// Harmonics of the square and saw waves stop below this share of the Nyquist frequency,
// so that a sliding pitch does not fold back into audible whistles.
constexpr double kHarmonicLimit = 0.9;
constexpr std::uint32_t kNoiseSeed = 0x2545F491;

// A fixed, portable noise source: the same hiss on every machine.
class Noise {
public:
    double next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<double>(state_) / 2147483648.0 - 1.0;  // -1 to 1
    }

private:
    std::uint32_t state_ = kNoiseSeed;
};

// Band-limited by adding harmonics up to the limit; a sine for what has none below it.
double oscillator(Wave wave, double phase, double hz, int rate) {
    switch (wave) {
        case Wave::Sine:
            return std::sin(phase);
        case Wave::Triangle: {
            const double t = phase / kTwoPi;  // 0 to 1
            return t < 0.5 ? 4 * t - 1 : 3 - 4 * t;
        }
        case Wave::Square:
        case Wave::Saw: {
            const bool odd_only = wave == Wave::Square;
            const int top = std::max(1, static_cast<int>(kHarmonicLimit * rate / 2 / hz));
            double sum = 0;
            for (int k = 1; k <= top; k += odd_only ? 2 : 1) sum += std::sin(k * phase) / k;
            // scaled so that the ideal wave reaches 1
            return odd_only ? sum * 4 / std::numbers::pi : sum * 2 / std::numbers::pi;
        }
    }
    return 0;
}

double envelope(const Note& note, double t) {
    if (t < note.attack_s) return t / note.attack_s;
    t -= note.attack_s;
    if (t < note.hold_s) return 1;
    t -= note.hold_s;
    if (t >= note.release_s) return 0;
    const double left = 1 - t / note.release_s;
    return left * left;  // falls fast, then tails off: a plucked sound, no click at the end
}

void add_note(const Note& note, int rate, std::vector<double>& mix) {
    const auto first = static_cast<std::size_t>(std::llround(note.start_s * rate));
    const auto frames = static_cast<std::size_t>(std::llround(note.length_s() * rate));
    const double octaves = std::log2(note.to_hz / note.from_hz);
    const double noise_pole = std::exp(-kTwoPi * note.noise_hz / rate);
    Noise noise;
    double hiss = 0;
    double phase = 0;
    for (std::size_t i = 0; i < frames && first + i < mix.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        const double hz = note.from_hz * std::exp2(octaves * t / note.length_s());
        hiss = noise_pole * hiss + (1 - noise_pole) * noise.next();
        const double tone = oscillator(note.wave, phase, hz, rate);
        mix[first + i] += note.volume * envelope(note, t) * ((1 - note.noise) * tone + note.noise * 2 * hiss);
        phase = std::fmod(phase + kTwoPi * hz / rate, kTwoPi);
    }
}

}  // namespace

std::vector<std::int16_t> synthesise(const Recipe& recipe, int rate) {
    if (rate <= 0) return {};
    double end_s = 0;
    for (const Note& note : recipe.notes) end_s = std::max(end_s, note.start_s + note.length_s());
    std::vector<double> mix(static_cast<std::size_t>(std::llround(end_s * rate)), 0.0);
    for (const Note& note : recipe.notes) {
        if (note.from_hz <= 0 || note.to_hz <= 0 || note.length_s() <= 0 || note.start_s < 0) continue;
        add_note(note, rate, mix);
    }
    std::vector<std::int16_t> samples(mix.size());
    std::transform(mix.begin(), mix.end(), samples.begin(), [](double v) {
        return static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0, 1.0) * kFullScale));
    });
    return samples;
}

}  // namespace zorblax::sound
