#pragma once
// WAV files of 16-bit mono PCM: the form the game's sounds are kept in.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace zorblax::sound {

struct Clip {
    int rate = 0;  // frames per second
    std::vector<std::int16_t> samples;
    bool operator==(const Clip&) const = default;
};

// The bytes of a canonical 44-byte-header WAV file.
std::vector<std::uint8_t> wav_bytes(const Clip& clip);

// Reads a WAV file's bytes: 16-bit PCM, mono. Anything else (another format, a cut-off
// file, chunks that run past the end) gives nothing and says why in `error`.
std::optional<Clip> read_wav(std::span<const std::uint8_t> bytes, std::string& error);

}  // namespace zorblax::sound
