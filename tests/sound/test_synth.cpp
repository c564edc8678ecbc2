// The synthesiser and the WAV files it is kept in.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "sound/synth.h"
#include "sound/wav_file.h"

namespace zorblax::sound {
namespace {

constexpr int kRate = 22050;

// Upward zero crossings per second in [from, to): the pitch of a plain tone.
double pitch_hz(const std::vector<std::int16_t>& s, std::size_t from, std::size_t to) {
    // A tone crosses zero upwards once a cycle, so the count divided by the window's length in
    // seconds is its pitch.
    int crossings = 0;
    for (std::size_t i = from + 1; i < to && i < s.size(); ++i)
        if (s[i - 1] < 0 && s[i] >= 0) ++crossings;
    return crossings * static_cast<double>(kRate) / static_cast<double>(to - from);
}

// Both ends of the slide share one frequency. The note lasts 0.46 s in all, 10143 samples at
// kRate, and holds its level from 0.01 s to 0.41 s.
Note steady(Wave wave, double hz) {
    return Note{.wave = wave, .from_hz = hz, .to_hz = hz, .attack_s = 0.01, .hold_s = 0.4, .release_s = 0.05};
}

TEST(Synth, EachWaveSoundsAtItsPitch) {
    for (const Wave wave : {Wave::Sine, Wave::Triangle, Wave::Square, Wave::Saw}) {
        for (const double hz : {110.0, 440.0, 1760.0}) {
            SCOPED_TRACE(std::to_string(static_cast<int>(wave)) + " at " + std::to_string(hz) + " Hz");
            const auto s = synthesise({{steady(wave, hz)}}, kRate);
            // The window runs from 0.05 s to 0.4 s, inside the hold. At 110 Hz it spans about 38.5
            // cycles, so 38 or 39 crossings read as 108.6 or 111.4 Hz, both within the 2.2 Hz
            // allowed.
            EXPECT_NEAR(pitch_hz(s, kRate / 20, kRate * 2 / 5), hz, hz * 0.02);
        }
    }
}

TEST(Synth, APitchSlidesFromItsFirstToItsLastFrequency) {
    for (const auto& [from, to] : {std::pair{200.0, 800.0}, std::pair{1200.0, 300.0}}) {
        Note note = steady(Wave::Sine, from);
        note.to_hz = to;
        const auto s = synthesise({{note}}, kRate);
        const std::size_t tenth = s.size() / 10;
        // the middle of the first and the last tenth lies a twentieth of the way in from each end
        EXPECT_NEAR(pitch_hz(s, 0, tenth), from * std::pow(to / from, 0.05), from * 0.1);
        // The slide goes by equal ratios, not equal steps: from 200 to 800 Hz it passes 400
        // halfway, and here 200 * 4^0.95 is about 746 Hz.
        EXPECT_NEAR(pitch_hz(s, s.size() - tenth, s.size()), from * std::pow(to / from, 0.95), to * 0.1);
    }
}

TEST(Synth, TheEnvelopeRisesHoldsAndFallsToSilence) {
    const Note note{.from_hz = 440, .to_hz = 440, .attack_s = 0.02, .hold_s = 0.1, .release_s = 0.1, .volume = 0.5};
    const auto s = synthesise({{note}}, kRate);
    ASSERT_EQ(s.size(), static_cast<std::size_t>(std::lround(0.22 * kRate)));
    auto peak = [&](double from_s, double to_s) {
        int p = 0;
        for (auto i = static_cast<std::size_t>(from_s * kRate); i < static_cast<std::size_t>(to_s * kRate); ++i)
            p = std::max(p, std::abs(int{s[i]}));
        return p / 32767.0;
    };
    EXPECT_LT(peak(0, 0.005), 0.15);           // still rising
    EXPECT_NEAR(peak(0.03, 0.11), 0.5, 0.01);  // held at its volume
    // A straight fall from 0.5 would still stand at 0.05 when this last hundredth of a second
    // begins, so the limit asks for a release that drops faster than that.
    EXPECT_LT(peak(0.21, 0.22), 0.01);         // all but gone
    EXPECT_EQ(s.front(), 0);
}

TEST(Synth, NotesBeginAtTheirStartAndAdd) {
    Note late = steady(Wave::Sine, 440);
    late.start_s = 0.1;
    const auto alone = synthesise({{late}}, kRate);
    const auto first = static_cast<std::size_t>(0.1 * kRate);
    EXPECT_TRUE(std::all_of(alone.begin(), alone.begin() + static_cast<std::ptrdiff_t>(first),
                            [](std::int16_t v) { return v == 0; }));
    EXPECT_NE(alone[first + 100], 0);

    Note early = steady(Wave::Sine, 660);
    // The sum below holds only while both notes together stay within full scale, since anything
    // beyond is cut; keep this volume low.
    early.volume = 0.25;
    const auto both = synthesise({{late, early}}, kRate);
    const auto just_early = synthesise({{early}}, kRate);
    ASSERT_EQ(both.size(), alone.size());
    for (std::size_t i = 0; i < both.size(); i += 97) {
        // The early note ends at 0.46 s and the late one at 0.56 s, so past the shorter clip only
        // the late note counts. Each clip is brought to whole numbers on its own, hence the one
        // step allowed.
        const int sum = int{alone[i]} + (i < just_early.size() ? int{just_early[i]} : 0);
        EXPECT_NEAR(both[i], sum, 1) << i;
    }
}

TEST(Synth, TooLoudIsCutAtFullScaleNotWrapped) {
    Note loud = steady(Wave::Square, 220);
    loud.volume = 3;
    const auto s = synthesise({{loud}}, kRate);
    EXPECT_EQ(*std::max_element(s.begin(), s.end()), 32767);
    // The cut is even on both sides, at -32767, though a sample could hold -32768.
    EXPECT_EQ(*std::min_element(s.begin(), s.end()), -32767);
}

TEST(Synth, NonsenseGivesSilenceNotACrash) {
    const Note fine = steady(Wave::Sine, 440);
    struct Case {
        const char* what;
        Recipe recipe;
        int rate;
    };
    Note zero_hz = fine, negative_start = fine, no_length = fine;
    zero_hz.to_hz = 0;
    negative_start.start_s = -1;
    no_length.attack_s = no_length.hold_s = no_length.release_s = 0;
    const Case cases[] = {
        {"no notes", {}, kRate},
        {"no rate", {{fine}}, 0},
        {"zero hertz", {{zero_hz}}, kRate},
        {"a start before the sound", {{negative_start}}, kRate},
        {"no length", {{no_length}}, kRate},
    };
    for (const Case& c : cases) {
        const auto s = synthesise(c.recipe, c.rate);
        // all_of is true of an empty clip too, so a case may give no samples or only zeros.
        EXPECT_TRUE(std::all_of(s.begin(), s.end(), [](std::int16_t v) { return v == 0; })) << c.what;
    }
}

// ---- WAV files

std::vector<std::uint8_t> with(std::vector<std::uint8_t> bytes, std::size_t at, std::vector<std::uint8_t> put) {
    // The vector is taken by value, so the caller's file stays as it was. The patch must fit
    // inside it, since nothing here grows it.
    std::copy(put.begin(), put.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
    return bytes;
}

TEST(WavFile, WrittenAndReadBackTheSamplesAreTheSame) {
    const Clip clip{kRate, {0, 1, -1, 32767, -32768, 1234, -4321}};
    const auto bytes = wav_bytes(clip);
    // The RIFF header takes 12 bytes, the format chunk 24 and the head of the data chunk 8; seven
    // samples bring the file to 58.
    ASSERT_EQ(bytes.size(), 44u + 2 * clip.samples.size());
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "RIFF");
    EXPECT_EQ(std::string(bytes.begin() + 8, bytes.begin() + 16), "WAVEfmt ");
    std::string error;
    const auto back = read_wav(bytes, error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(*back, clip);
}

TEST(WavFile, OtherChunksBeforeTheSamplesAreSkipped) {
    const auto plain = wav_bytes({kRate, {5, 6, 7}});
    // a LIST chunk of odd length (padded to even) between the format and the samples
    std::vector<std::uint8_t> bytes(plain.begin(), plain.begin() + 36);
    // The chunk gives its size as 3 but four bytes follow; a reader that forgot the padding would
    // look for the next chunk one byte early.
    for (const char b : {'L', 'I', 'S', 'T', '\3', '\0', '\0', '\0', 'a', 'b', 'c', '\0'})
        bytes.push_back(static_cast<std::uint8_t>(b));
    // The RIFF size at byte 4 still tells the shorter length, so read_wav must not insist on it.
    bytes.insert(bytes.end(), plain.begin() + 36, plain.end());
    std::string error;
    const auto clip = read_wav(bytes, error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->samples, (std::vector<std::int16_t>{5, 6, 7}));
}

TEST(WavFile, WhatIsNotOurKindOfWavIsRefusedWithAReason) {
    // Four samples make a 52-byte file. The cases patch its fields by offset: 20 is the format, 22
    // the channels, 24 the rate, 34 the bits and 40 the size of the samples.
    const auto good = wav_bytes({kRate, {1, 2, 3, 4}});
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        const char* reason;
    };
    const Case cases[] = {
        {"empty", {}, "not a WAV file"},
        {"a bitmap", with(good, 0, {'B', 'M'}), "not a WAV file"},
        {"floating point", with(good, 20, {3, 0}), "not PCM"},
        {"stereo", with(good, 22, {2, 0}), "not mono"},
        {"8 bits", with(good, 34, {8, 0}), "not 16 bits a sample"},
        {"no rate", with(good, 24, {0, 0, 0, 0}), "a sample rate of 0 Hz"},
        {"samples past the end", with(good, 40, {0xff, 0xff, 0, 0}), "a chunk runs past the end of the file"},
        {"cut off in the header", std::vector<std::uint8_t>(good.begin(), good.begin() + 30),
         "a chunk runs past the end of the file"},
        {"samples first", with(good, 12, {'d', 'a', 't', 'a'}), "the samples come before their format"},
        {"no samples", std::vector<std::uint8_t>(good.begin(), good.begin() + 36), "no samples"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(read_wav(c.bytes, error)) << c.what;
        EXPECT_EQ(error, c.reason) << c.what;
    }
}

}  // namespace
}  // namespace zorblax::sound
