// The sounds in data/sounds are what the game plays; they must be the ones their recipes
// make, short, and neither clipped nor clicking at either end.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "sound/sound_set.h"
#include "sound/synth.h"
#include "sound/wav_file.h"

namespace zorblax::sound {
namespace {

const std::filesystem::path kDataDir = ZORBLAX_DATA_DIR;

std::vector<std::uint8_t> read_bytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Length {
    double min_s, max_s;
};

Length allowed_length(SoundId id) {
    switch (id) {
        case SoundId::Click:
            return {0.01, 0.05};
        case SoundId::Ending:
            return {1.0, 2.5};
        case SoundId::GameOver:
            return {0.3, 1.5};
        default:
            return {0.03, 0.7};
    }
}

TEST(ShippedSounds, EachIsMadeByItsRecipeAndCommittedUpToDate) {
    for (const SoundId id : all_sounds()) {
        const std::string file(file_name(id));
        SCOPED_TRACE(file);
        std::string error;
        const auto clip = read_wav(read_bytes(kDataDir / file), error);
        ASSERT_TRUE(clip) << error;
        EXPECT_EQ(clip->rate, kSoundRate);
        const auto made = synthesise(recipe(id), kSoundRate);
        ASSERT_EQ(clip->samples.size(), made.size())
            << "data/" << file << " is stale: cmake --build build --target zorblax-sounds-update";
        // one step either way: the last bit of the maths library's sine may differ by machine
        int worst = 0;
        for (std::size_t i = 0; i < made.size(); ++i) worst = std::max(worst, std::abs(clip->samples[i] - made[i]));
        EXPECT_LE(worst, 1) << "data/" << file << " is stale: cmake --build build --target zorblax-sounds-update";
    }
}

TEST(ShippedSounds, EachIsShortAndNeitherClippedNorClickingAtItsEnds) {
    for (const SoundId id : all_sounds()) {
        SCOPED_TRACE(std::string(sound_name(id)));
        const auto s = synthesise(recipe(id), kSoundRate);
        ASSERT_FALSE(s.empty());
        const double seconds = static_cast<double>(s.size()) / kSoundRate;
        EXPECT_GE(seconds, allowed_length(id).min_s);
        EXPECT_LE(seconds, allowed_length(id).max_s);
        int peak = 0;
        for (const std::int16_t v : s) peak = std::max(peak, std::abs(int{v}));
        EXPECT_LT(peak, 32767 * 9 / 10);  // headroom for a few sounds at once
        EXPECT_GT(peak, 32767 / 10);      // and loud enough to be heard
        constexpr int kQuiet = 32767 / 100;
        EXPECT_LT(std::abs(int{s.front()}), kQuiet);
        EXPECT_LT(std::abs(int{s.back()}), kQuiet);
    }
}

}  // namespace
}  // namespace zorblax::sound
