// The game's sounds through SDL's audio, written by its disk driver: level 1 played by its
// solution is heard with each sound starting exactly at the tick that made it, and a
// machine without a device plays silently and at once.

#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "game/tick.h"
#include "play/dir_platform.h"
#include "play/input_script.h"
#include "play/sim_run.h"
#include "qt/sound_output.h"
#include "sound/sound_events.h"

namespace zorblax::qt {
namespace {

namespace fs = std::filesystem;
using sound::SoundId;

constexpr int kRate = 48000;         // the disk driver takes the rate asked for
constexpr int kFramesPerTick = 750;  // one tick at 64 a second: each buffer is one tick
constexpr int kChannels = 2;

std::string read_all(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// SDL's disk driver into a file of the test's own, a buffer a millisecond.
struct DiskAudio {
    fs::path file = fs::temp_directory_path() / ("zorblax_sound_" + std::to_string(::getpid()) + ".raw");
    DiskAudio() {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
        setenv("SDL_DISKAUDIODELAY", "1", 1);
    }
    ~DiskAudio() { fs::remove(file); }
    std::vector<float> samples() const {
        const std::string bytes = read_all(file);
        std::vector<float> out(bytes.size() / sizeof(float));
        std::memcpy(out.data(), bytes.data(), out.size() * sizeof(float));
        return out;
    }
};

// Plays each tick's sounds at the start of the buffer of the same number.
struct Timeline {
    std::vector<std::vector<SoundId>> ticks;
    SoundOutput* output = nullptr;
    std::atomic<std::size_t> buffers{0};
    static void next_buffer(void* self) {
        auto& t = *static_cast<Timeline*>(self);
        const std::size_t k = t.buffers++;
        if (k < t.ticks.size())
            for (const SoundId id : t.ticks[k]) t.output->play(id);
    }
};

struct Heard {
    std::size_t tick;
    SoundId sound;
};

TEST(SoundOutput, LevelOneIsHeardWithEachSoundAtTheTickThatMadeIt) {
    const std::string text = read_all(fs::path(ZORBLAX_SOLUTIONS_DIR) / "lvl1.txt");
    std::string error;
    const auto script = parse_input_script(text, error);
    ASSERT_TRUE(script) << error;
    DirPlatform platform(ZORBLAX_DATA_DIR);
    Game game(platform, 1);
    ASSERT_TRUE(text.starts_with("# seed 1\n"));
    ASSERT_TRUE(start_headless(game, 1, error)) << error;
    Form1& f = game.form;

    // Play it: the sounds read from the state go on the timeline; what the tick did, read
    // from the keys and the state, is what should be heard.
    Timeline timeline;
    timeline.ticks.emplace_back();  // buffer 0 comes before the first tick
    std::vector<Heard> expected;
    sound::Snapshot before;
    std::vector<sound::SoundEvent> events;
    InputScript::Cursor keys(*script);
    while (!f.progress_frame.Visible && timeline.ticks.size() < 20000) {
        const bool was_on_ground = f.on_ground;
        const Integer melons = f.melons_got;
        const HeldKeys held = keys.next();
        hold_keys(f, held);
        before.take(f);
        tick(game);
        sound::events_between(before, f, sound::Step::Tick, events);
        const std::size_t t = timeline.ticks.size();
        timeline.ticks.emplace_back();
        for (const auto& e : events) timeline.ticks.back().push_back(e.sound);
        if (held.up && was_on_ground) expected.push_back({t, SoundId::Jump});
        if (!f.progress_frame.Visible && f.melons_got > melons) expected.push_back({t, SoundId::Melon});
        if (f.progress_frame.Visible) expected.push_back({t, SoundId::LevelComplete});
    }
    ASSERT_TRUE(f.progress_frame.Visible);
    for (const SoundId id : {SoundId::Jump, SoundId::Melon, SoundId::LevelComplete})
        ASSERT_TRUE(std::any_of(expected.begin(), expected.end(), [id](const Heard& h) { return h.sound == id; }))
            << sound::sound_name(id) << " never happens in level 1";

    DiskAudio disk;
    sound::Mixer::Clips clips;
    std::size_t needed = 0;
    {
        SoundOutput output;
        timeline.output = &output;
        output.setBufferObserver(&Timeline::next_buffer, &timeline);
        output.start(ZORBLAX_DATA_DIR, kFramesPerTick);
        ASSERT_TRUE(output.waitUntilOpen());
        ASSERT_EQ(output.rate(), kRate);
        ASSERT_EQ(output.bufferFrames(), kFramesPerTick);
        std::size_t longest = 0;
        for (const SoundId id : sound::all_sounds()) {
            clips[static_cast<std::size_t>(id)] = output.clip(id);
            longest = std::max(longest, output.clip(id).size());
        }
        needed = timeline.ticks.size() + longest / kFramesPerTick + 2;
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (timeline.buffers < needed && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        ASSERT_GE(timeline.buffers, needed);
    }  // the device is closed: the file is complete

    // What should have been written: each expected sound's clip from its tick's buffer on.
    std::vector<float> want(needed * kFramesPerTick, 0.0f);
    for (const Heard& h : expected) {
        const auto& clip = clips[static_cast<std::size_t>(h.sound)];
        ASSERT_FALSE(clip.empty());
        for (std::size_t i = 0; i < clip.size(); ++i) want[h.tick * kFramesPerTick + i] += clip[i];
    }
    // The device writes silence from its opening until the sounds are ready; the game's
    // first buffer is the one after that: whole buffers later, and nothing heard before.
    const std::vector<float> got = disk.samples();
    std::size_t heard_from = 0;
    while (heard_from < got.size() && got[heard_from] == 0.0f) ++heard_from;
    std::size_t want_from = 0;
    while (want_from < want.size() && want[want_from] == 0.0f) ++want_from;
    ASSERT_LT(heard_from, got.size()) << "nothing was heard";
    const std::size_t silent = heard_from / kChannels - want_from;
    ASSERT_EQ(silent % kFramesPerTick, 0u) << "the first sound does not begin at the start of a buffer";
    ASSERT_GE(got.size(), (silent + want.size()) * kChannels);

    std::size_t wrong = 0, first_wrong = 0;
    for (std::size_t i = 0; i < want.size(); ++i) {
        for (int c = 0; c < kChannels; ++c) {
            if (std::abs(got[(silent + i) * kChannels + c] - want[i]) > 1e-6f && wrong++ == 0) first_wrong = i;
        }
    }
    EXPECT_EQ(wrong, 0u) << "first wrong at frame " << first_wrong << ", tick " << first_wrong / kFramesPerTick;
}

TEST(SoundOutput, WithoutADeviceTheGamePlaysSilentlyAndAtOnce) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    const auto started = std::chrono::steady_clock::now();
    {
        SoundOutput output;
        output.start(ZORBLAX_DATA_DIR);
        output.play(SoundId::Jump);  // before the device has answered
        output.setGamePaused(true);
        EXPECT_FALSE(output.waitUntilOpen());
        output.play(SoundId::Melon);
        output.setMuted(true);
    }
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(1));
    unsetenv("SDL_AUDIODRIVER");
}

TEST(SoundOutput, MissingSoundFilesAreSilentNotAnError) {
    DiskAudio disk;
    const fs::path empty = fs::temp_directory_path() / "zorblax_no_sounds";
    fs::create_directories(empty);
    {
        SoundOutput output;
        output.start(empty.string());
        ASSERT_TRUE(output.waitUntilOpen());
        for (const SoundId id : sound::all_sounds()) EXPECT_TRUE(output.clip(id).empty());
        output.play(SoundId::Ending);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    for (const float v : disk.samples()) ASSERT_EQ(v, 0.0f);
    fs::remove(empty);
}

}  // namespace
}  // namespace zorblax::qt
