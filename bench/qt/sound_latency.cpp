// From the tick that makes a sound to the audio callback that mixes its first sample.
// Plays level 1 by its solution in real time, 64 ticks a second, through the game's own
// sound output on SDL's disk driver (it paces itself like a device, one buffer at a
// time), and prints the median and the 99th percentile of the delay against its bound:
// one tick plus one device buffer.
//
//   sound_latency <data-dir> <solution-file> [rounds]
//
// SDL_AUDIODRIVER and SDL_DISKAUDIOFILE may be set to measure another driver or keep the
// output; by default the disk driver writes to /dev/null.

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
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

namespace {

using Clock = std::chrono::steady_clock;
constexpr std::size_t kMostSounds = 1 << 16;
constexpr auto kTick = std::chrono::nanoseconds(15'625'000);  // 1/64 s

// When each sound's first sample was mixed, in the order the sounds started.
struct Starts {
    std::array<Clock::time_point, kMostSounds> at;
    std::atomic<std::size_t> count{0};
    static void started(void* self, zorblax::sound::SoundId) {
        auto& s = *static_cast<Starts*>(self);
        const std::size_t n = s.count.load(std::memory_order_relaxed);
        if (n < kMostSounds) s.at[n] = Clock::now();
        s.count.store(n + 1, std::memory_order_release);
    }
};

double percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    const auto i = static_cast<std::size_t>(p * static_cast<double>(v.size() - 1) + 0.5);
    return v[std::min(i, v.size() - 1)];
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: sound_latency <data-dir> <solution-file> [rounds]\n");
        return 64;
    }
    const std::string data = argv[1];
    const int rounds = argc > 3 ? std::max(1, std::atoi(argv[3])) : 5;
    setenv("SDL_AUDIODRIVER", "disk", 0);
    setenv("SDL_DISKAUDIOFILE", "/dev/null", 0);

    std::ifstream in(argv[2], std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::string error;
    const auto script = zorblax::parse_input_script(text, error);
    if (!script) {
        std::fprintf(stderr, "sound_latency: %s\n", error.c_str());
        return 1;
    }

    static Starts starts;
    zorblax::qt::SoundOutput output;
    output.setStartObserver(&Starts::started, &starts);
    output.start(data);
    if (!output.waitUntilOpen()) {
        std::fprintf(stderr, "sound_latency: no audio device opened\n");
        return 1;
    }

    std::vector<Clock::time_point> asked;  // the start of the tick that asked, per sound
    asked.reserve(kMostSounds);
    for (int round = 0; round < rounds; ++round) {
        zorblax::DirPlatform platform(data);
        zorblax::Game game(platform, 1);
        if (!zorblax::start_headless(game, 1, error)) {
            std::fprintf(stderr, "sound_latency: %s\n", error.c_str());
            return 1;
        }
        zorblax::sound::Snapshot before;
        std::vector<zorblax::sound::SoundEvent> events;
        zorblax::InputScript::Cursor keys(*script);
        auto deadline = Clock::now();
        while (!game.form.progress_frame.Visible) {
            deadline += kTick;
            std::this_thread::sleep_until(deadline);
            const auto tick_start = Clock::now();
            zorblax::hold_keys(game.form, keys.next());
            before.take(game.form);
            zorblax::tick(game);
            zorblax::sound::events_between(before, game.form, zorblax::sound::Step::Tick, events);
            for (const auto& e : events) {
                asked.push_back(tick_start);
                output.play(e.sound);
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(200));  // the last sound starts
    }

    const std::size_t n = std::min(asked.size(), starts.count.load(std::memory_order_acquire));
    if (n == 0 || n != asked.size()) {
        std::fprintf(stderr, "sound_latency: %zu sounds asked for, %zu started\n", asked.size(), n);
        return 1;
    }
    std::vector<double> ms;
    for (std::size_t i = 0; i < n; ++i)
        ms.push_back(std::chrono::duration<double, std::milli>(starts.at[i] - asked[i]).count());
    const double buffer_ms = 1000.0 * output.bufferFrames() / output.rate();
    const double tick_ms = std::chrono::duration<double, std::milli>(kTick).count();
    std::printf("driver %s, %d Hz, buffer %d frames (%.2f ms); %zu sounds over %d rounds of level 1\n",
                std::getenv("SDL_AUDIODRIVER"), output.rate(), output.bufferFrames(), buffer_ms, n, rounds);
    std::printf("tick to first sample mixed: median %.2f ms, p99 %.2f ms, max %.2f ms; bound tick + buffer %.2f ms\n",
                percentile(ms, 0.5), percentile(ms, 0.99), percentile(ms, 1.0), tick_ms + buffer_ms);
    return 0;
}
