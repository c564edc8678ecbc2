#pragma once
// The game's sounds through the computer's audio device (SDL's audio, nothing else of it).
// The device is opened and the sounds decoded on a thread of its own, so the window never
// waits for it; until it is ready, and for good when there is no device or it will not
// open, the game is silent and says nothing about it.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "sound/mixer.h"

namespace zorblax::qt {

class SoundOutput {
public:
    SoundOutput();
    // Lets what is still sounding (the game over, a last click) play out, for at most
    // kLastSoundLimit, then closes the device.
    ~SoundOutput();
    SoundOutput(const SoundOutput&) = delete;
    SoundOutput& operator=(const SoundOutput&) = delete;

    static constexpr int kBufferFrames = 512;  // about 11 ms at 48 kHz: the most a sound waits

    // Starts opening the device; the sounds are read from `folder`/sounds/ ("" is the
    // working directory). Called once.
    void start(std::string folder = "", int bufferFrames = kBufferFrames);
    // Waits until the opening has ended, either way; true if sounds can be heard. For tests
    // and measurements: the game itself never waits.
    bool waitUntilOpen();

    // From the game's thread; each allocates nothing and never blocks.
    void play(sound::SoundId id);
    void setGamePaused(bool paused);
    void setMuted(bool muted);

    // For measuring, before start(): told in the audio thread as a sound's first sample is
    // mixed into the buffer being filled.
    void setStartObserver(sound::Mixer::StartObserver observer, void* context);
    // Told in the audio thread before each buffer is mixed; before start().
    using BufferObserver = void (*)(void* context);
    void setBufferObserver(BufferObserver observer, void* context);
    // A sound as the device plays it: mono at the device's rate. Once open.
    const std::vector<float>& clip(sound::SoundId id) const { return owned_->clip(id); }
    // The device's frames a second and frames a buffer, once open (0 before).
    int rate() const { return rate_.load(); }
    int bufferFrames() const { return bufferFrames_.load(); }

    static constexpr std::chrono::milliseconds kLastSoundLimit{2000};

private:
    void open(const std::string& folder, int bufferFrames);
    static void fill(void* self, std::uint8_t* stream, int bytes);

    std::thread opener_;
    std::unique_ptr<sound::Mixer> owned_;
    std::atomic<sound::Mixer*> mixer_{nullptr};  // set once the device runs
    std::atomic<bool> gamePaused_{false}, muted_{false};
    std::atomic<int> rate_{0}, bufferFrames_{0};
    std::uint32_t device_ = 0;
    bool audioInitialised_ = false;
    int channels_ = 0;
    std::vector<float> scratch_;  // one buffer of mono mix, made when the device opens
    sound::Mixer::StartObserver observer_ = nullptr;
    void* observerContext_ = nullptr;
    BufferObserver bufferObserver_ = nullptr;
    void* bufferObserverContext_ = nullptr;
};

}  // namespace zorblax::qt
