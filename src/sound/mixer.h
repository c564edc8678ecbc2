#pragma once
// The voices that play the game's sounds. The game asks for a sound from its own thread;
// the audio device's thread mixes. Between the two there is no lock and, once made, the
// mixer allocates nothing: a request is an index in a fixed ring, a voice plays from a
// clip decoded before the device started.

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "sound/sound_set.h"

namespace zorblax::sound {

class Mixer {
public:
    static constexpr std::size_t kVoices = 8;     // sounds at once; a ninth replaces the oldest
    static constexpr std::size_t kRequests = 32;  // asked for between two mixes, at most

    using Clips = std::array<std::vector<float>, kSoundCount>;
    // One mono clip a sound, at the output's rate, full scale 1; an empty clip is silent.
    explicit Mixer(Clips clips);

    // The game's thread. Starts a sound with the next mix. Dropped while muted or when
    // the ring is full.
    void play(SoundId id);
    // While the game is paused its sounds hold where they are; clicks still play.
    void set_game_paused(bool paused) { gamePaused_.store(paused, std::memory_order_relaxed); }
    // While a message is up every sound holds, and sounds asked for are dropped.
    void set_muted(bool muted) { muted_.store(muted, std::memory_order_relaxed); }
    const std::vector<float>& clip(SoundId id) const { return clips_[static_cast<std::size_t>(id)]; }
    // Whether anything still has to be heard: a sound asked for or playing and not held.
    bool sounding() const;

    // The audio thread: writes the next out.size() mono samples.
    void mix(std::span<float> out);

    // Told in the audio thread when a voice's first sample is mixed, which is the first
    // sample of the buffer being mixed. Set before the audio thread runs; for measuring.
    using StartObserver = void (*)(void* context, SoundId id);
    void set_start_observer(StartObserver observer, void* context) {
        observer_ = observer;
        observerContext_ = context;
    }

private:
    struct Voice {
        const std::vector<float>* clip = nullptr;
        std::size_t position = 0;
        std::uint64_t started = 0;  // order of starting, to find the oldest
        SoundId id = SoundId::Jump;
        bool game = true;  // held while the game is paused
        bool active = false;
    };
    void start(SoundId id);
    bool held(const Voice& voice, bool gamePaused, bool muted) const { return muted || (voice.game && gamePaused); }

    Clips clips_;
    std::array<Voice, kVoices> voices_{};
    std::uint64_t starts_ = 0;
    // a ring with one writer (play) and one reader (mix)
    std::array<std::atomic<std::uint8_t>, kRequests> requests_{};
    std::atomic<std::size_t> written_{0};
    std::atomic<std::size_t> read_{0};
    std::atomic<bool> gamePaused_{false};
    std::atomic<bool> muted_{false};
    std::atomic<int> audible_{0};  // voices playing and not held after the last mix
    StartObserver observer_ = nullptr;
    void* observerContext_ = nullptr;
};

}  // namespace zorblax::sound
