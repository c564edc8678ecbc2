/*
 * Passes sound requests from the game's thread to the audio thread and adds up the playing clips.
 * play puts a request in the ring and moves the write count; mix takes the waiting requests, gives
 * each a voice through start, then adds each voice's next samples to the buffer. Voices belong to
 * the audio thread alone, and the threads meet only through atomics.
 */
#include "sound/mixer.h"

#include <algorithm>

namespace zorblax::sound {

Mixer::Mixer(Clips clips) : clips_(std::move(clips)) {}

void Mixer::play(SoundId id) {
    if (muted_.load(std::memory_order_relaxed)) return;
    const std::size_t w = written_.load(std::memory_order_relaxed);
    // Both counts only grow, so their difference is the number waiting: 40 written and 8 read is
    // 32, a full ring. The acquire makes sure mix is done with a slot before it is reused.
    if (w - read_.load(std::memory_order_acquire) >= kRequests) return;  // full: the mix has fallen behind
    requests_[w % kRequests].store(static_cast<std::uint8_t>(id), std::memory_order_relaxed);
    // Released after the slot is filled, so mix cannot see the new count without the request.
    written_.store(w + 1, std::memory_order_release);
}

bool Mixer::sounding() const {
    return audible_.load(std::memory_order_relaxed) > 0 ||
           written_.load(std::memory_order_acquire) != read_.load(std::memory_order_acquire);
}

void Mixer::start(SoundId id) {
    const auto& clip = clips_[static_cast<std::size_t>(id)];
    if (clip.empty()) return;
    // a free voice, else the one that started longest ago
    Voice* voice = &voices_[0];
    for (Voice& v : voices_) {
        if (!v.active) {
            voice = &v;
            break;
        }
        if (v.started < voice->started) voice = &v;
    }
    *voice = Voice{&clip, 0, ++starts_, id, id != SoundId::Click, true};
}

void Mixer::mix(std::span<float> out) {
    const bool muted = muted_.load(std::memory_order_relaxed);
    const bool gamePaused = gamePaused_.load(std::memory_order_relaxed);
    const std::size_t w = written_.load(std::memory_order_acquire);
    for (std::size_t r = read_.load(std::memory_order_relaxed); r != w; ++r) {
        if (muted) continue;  // what was asked for before a message went up is not played after it
        const auto id = static_cast<SoundId>(requests_[r % kRequests].load(std::memory_order_relaxed));
        start(id);
    }
    read_.store(w, std::memory_order_release);

    std::fill(out.begin(), out.end(), 0.0f);
    int audible = 0;
    for (Voice& v : voices_) {
        if (!v.active || held(v, gamePaused, muted)) continue;
        if (v.position == 0 && observer_) observer_(observerContext_, v.id);
        // A clip of 1000 samples in buffers of 480 gives 480, 480, then 40; the rest of the last
        // buffer keeps what other voices added.
        const std::size_t n = std::min(out.size(), v.clip->size() - v.position);
        const float* from = v.clip->data() + v.position;
        for (std::size_t i = 0; i < n; ++i) out[i] += from[i];
        v.position += n;
        if (v.position >= v.clip->size())
            v.active = false;
        else
            ++audible;
    }
    audible_.store(audible, std::memory_order_relaxed);
}

}  // namespace zorblax::sound
