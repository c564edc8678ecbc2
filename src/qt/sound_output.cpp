#include "qt/sound_output.h"

#include <SDL.h>
#include <dlfcn.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <span>

#include "input/sdl_subsystem.h"
#include "sound/wav_file.h"

namespace zorblax::qt {

namespace {

constexpr int kWantedRate = 48000;            // frames a second; the device may choose another
constexpr const char* kAppName = "ZORBLAX!";  // the name the desktop's volume mixer shows
constexpr std::chrono::milliseconds kDrainPoll{10};

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// ALSA writes its complaints about a machine without a sound card to stderr; a game without
// a device plays silently instead. SDL loads the same library, and so finds the handler set.
void quietenAlsa() {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!alsa) return;  // no ALSA: nothing to quieten
    const auto setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler"));
    if (setHandler) setHandler(&ignoreAlsaError);
    // kept loaded for the rest of the run, with its handler
}

std::vector<std::uint8_t> readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A shipped sound at the device's rate as mono floats; empty (silent) when the file is
// missing or not ours.
std::vector<float> decode(const std::string& path, int rate) {
    std::string error;
    const auto clip = sound::read_wav(readBytes(path), error);
    if (!clip || clip->samples.empty()) return {};
    SDL_AudioStream* stream = SDL_NewAudioStream(AUDIO_S16SYS, 1, clip->rate, AUDIO_F32SYS, 1, rate);
    if (!stream) return {};
    std::vector<float> out;
    const auto bytes = static_cast<int>(clip->samples.size() * sizeof(std::int16_t));
    if (SDL_AudioStreamPut(stream, clip->samples.data(), bytes) == 0 && SDL_AudioStreamFlush(stream) == 0) {
        out.resize(static_cast<std::size_t>(SDL_AudioStreamAvailable(stream)) / sizeof(float));
        const int got = SDL_AudioStreamGet(stream, out.data(), static_cast<int>(out.size() * sizeof(float)));
        out.resize(got > 0 ? static_cast<std::size_t>(got) / sizeof(float) : 0);
    }
    SDL_FreeAudioStream(stream);
    return out;
}

}  // namespace

SoundOutput::SoundOutput() = default;

SoundOutput::~SoundOutput() {
    if (opener_.joinable()) opener_.join();
    if (sound::Mixer* mixer = mixer_.load()) {
        const auto until = std::chrono::steady_clock::now() + kLastSoundLimit;
        while (mixer->sounding() && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(kDrainPoll);
    }
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    if (audioInitialised_) input::stop_sdl_subsystem(SDL_INIT_AUDIO);
}

void SoundOutput::start(std::string folder, int bufferFrames) {
    if (opener_.joinable()) return;
    opener_ = std::thread([this, folder = std::move(folder), bufferFrames] { open(folder, bufferFrames); });
}

bool SoundOutput::waitUntilOpen() {
    if (opener_.joinable()) opener_.join();
    return mixer_.load() != nullptr;
}

void SoundOutput::setStartObserver(sound::Mixer::StartObserver observer, void* context) {
    observer_ = observer;
    observerContext_ = context;
}

void SoundOutput::setBufferObserver(BufferObserver observer, void* context) {
    bufferObserver_ = observer;
    bufferObserverContext_ = context;
}

void SoundOutput::play(sound::SoundId id) {
    if (sound::Mixer* mixer = mixer_.load(std::memory_order_acquire)) mixer->play(id);
}

void SoundOutput::setGamePaused(bool paused) {
    gamePaused_.store(paused);
    if (sound::Mixer* mixer = mixer_.load(std::memory_order_acquire)) mixer->set_game_paused(paused);
}

void SoundOutput::setMuted(bool muted) {
    muted_.store(muted);
    if (sound::Mixer* mixer = mixer_.load(std::memory_order_acquire)) mixer->set_muted(muted);
}

void SoundOutput::open(const std::string& folder, int bufferFrames) {
    SDL_SetHint(SDL_HINT_APP_NAME, kAppName);
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, kAppName);
    // SDL would turn SIGINT and SIGTERM into events that nobody reads: the game must still end.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    quietenAlsa();
    if (!input::start_sdl_subsystem(SDL_INIT_AUDIO)) return;  // no audio here: play silently
    audioInitialised_ = true;

    SDL_AudioSpec want{};
    want.freq = kWantedRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = static_cast<Uint16>(std::clamp(bufferFrames, 64, 8192));
    want.callback = &SoundOutput::fill;
    want.userdata = this;
    SDL_AudioSpec have{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have,
                                  SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
    if (device_ == 0) return;
    if (have.channels == 0) {  // opened but unusable; it is still paused, so nothing has run
        SDL_CloseAudioDevice(device_);
        device_ = 0;
        return;
    }
    channels_ = have.channels;
    scratch_.assign(have.samples > 0 ? have.samples : want.samples, 0.0f);

    // Every sound is decoded and brought to the device's rate now, once.
    sound::Mixer::Clips clips;
    const std::string prefix = folder.empty() ? "" : folder + "/";
    for (const sound::SoundId id : sound::all_sounds())
        clips[static_cast<std::size_t>(id)] = decode(prefix + std::string(sound::file_name(id)), have.freq);
    owned_ = std::make_unique<sound::Mixer>(std::move(clips));
    owned_->set_start_observer(observer_, observerContext_);
    owned_->set_game_paused(gamePaused_.load());
    owned_->set_muted(muted_.load());
    rate_.store(have.freq);
    bufferFrames_.store(static_cast<int>(scratch_.size()));
    mixer_.store(owned_.get(), std::memory_order_release);
    // a change asked for while the mixer was being made
    owned_->set_game_paused(gamePaused_.load());
    owned_->set_muted(muted_.load());
    SDL_PauseAudioDevice(device_, 0);
}

// SDL's audio thread: the next buffer, mixed in pieces of the scratch buffer's size.
void SoundOutput::fill(void* self, std::uint8_t* stream, int bytes) {
    auto& out = *static_cast<SoundOutput*>(self);
    if (out.bufferObserver_) out.bufferObserver_(out.bufferObserverContext_);
    auto* samples = reinterpret_cast<float*>(stream);
    const auto channels = static_cast<std::size_t>(out.channels_);
    std::size_t frames = static_cast<std::size_t>(bytes) / sizeof(float) / channels;
    sound::Mixer* mixer = out.mixer_.load(std::memory_order_acquire);
    while (frames > 0) {
        const std::size_t n = std::min(frames, out.scratch_.size());
        const std::span<float> mono(out.scratch_.data(), n);
        if (mixer)
            mixer->mix(mono);
        else
            std::fill(mono.begin(), mono.end(), 0.0f);
        for (const float v : mono) {
            const float clamped = std::clamp(v, -1.0f, 1.0f);
            for (std::size_t c = 0; c < channels; ++c) *samples++ = clamped;
        }
        frames -= n;
    }
}

}  // namespace zorblax::qt
