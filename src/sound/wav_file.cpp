/*
 * Converts a clip to the bytes of a RIFF/WAVE file and back, in memory only. Writing appends tags
 * and little-endian numbers in a fixed layout; reading walks the chunks in file order, takes the
 * rate from the format chunk and returns at the first data chunk. The get helpers and tag_at do
 * not check bounds, so read_wav has to compare sizes before it calls them.
 */
#include "sound/wav_file.h"

#include <string_view>

namespace zorblax::sound {

namespace {

constexpr std::uint16_t kPcm = 1;
constexpr std::uint16_t kBitsPerSample = 16;
constexpr std::uint32_t kFmtSize = 16;  // bytes of a PCM format chunk
// A four-byte tag and a four-byte size; the size does not count these eight bytes.
constexpr std::size_t kChunkHeader = 8;
constexpr std::size_t kRiffHeader = 12;

// Low byte first, whatever the machine's own order: 22050 is 0x5622 and goes out as 0x22, 0x56.
void put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xff));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>((v >> shift) & 0xff));
}

void put_tag(std::vector<std::uint8_t>& out, std::string_view tag) { out.insert(out.end(), tag.begin(), tag.end()); }

std::uint16_t get16(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

// Each byte is widened before its shift, because a byte of 0x80 or more shifted by 24 as an int
// would run into the sign bit.
std::uint32_t get32(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) | (static_cast<std::uint32_t>(b[at + 1]) << 8) |
           (static_cast<std::uint32_t>(b[at + 2]) << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

bool tag_at(std::span<const std::uint8_t> b, std::size_t at, std::string_view tag) {
    for (std::size_t i = 0; i < tag.size(); ++i)
        if (b[at + i] != static_cast<std::uint8_t>(tag[i])) return false;
    return true;
}

std::optional<Clip> fail(std::string& error, std::string why) {
    error = std::move(why);
    return std::nullopt;
}

}  // namespace

std::vector<std::uint8_t> wav_bytes(const Clip& clip) {
    const auto data_size = static_cast<std::uint32_t>(clip.samples.size() * 2);
    const auto rate = static_cast<std::uint32_t>(clip.rate);
    std::vector<std::uint8_t> out;
    out.reserve(kRiffHeader + kChunkHeader + kFmtSize + kChunkHeader + data_size);
    put_tag(out, "RIFF");
    // Counts what follows this field: 4 + 8 + 16 + 8 = 36 bytes plus the samples. For 100 samples
    // that is 236, in a file of 244 bytes.
    put32(out, 4 + kChunkHeader + kFmtSize + kChunkHeader + data_size);
    put_tag(out, "WAVE");
    put_tag(out, "fmt ");
    put32(out, kFmtSize);
    put16(out, kPcm);
    put16(out, 1);  // channels
    put32(out, rate);
    put32(out, rate * 2);  // bytes per second
    put16(out, 2);         // bytes per frame
    put16(out, kBitsPerSample);
    put_tag(out, "data");
    put32(out, data_size);
    // The cast keeps the bit pattern, so -1 is stored as 0xffff. Two bytes a sample keep the chunk
    // even, so no padding byte is needed.
    for (const std::int16_t s : clip.samples) put16(out, static_cast<std::uint16_t>(s));
    return out;
}

std::optional<Clip> read_wav(std::span<const std::uint8_t> bytes, std::string& error) {
    if (bytes.size() < kRiffHeader || !tag_at(bytes, 0, "RIFF") || !tag_at(bytes, 8, "WAVE"))
        return fail(error, "not a WAV file");
    std::optional<int> rate;
    // Fewer than eight bytes left cannot hold a chunk header, so such a tail is ignored.
    for (std::size_t at = kRiffHeader; at + kChunkHeader <= bytes.size();) {
        const std::uint32_t size = get32(bytes, at + 4);
        const std::size_t body = at + kChunkHeader;
        // The loop condition guarantees body <= bytes.size(), so the subtraction cannot wrap.
        if (size > bytes.size() - body) return fail(error, "a chunk runs past the end of the file");
        if (tag_at(bytes, at, "fmt ")) {
            // A longer format chunk is accepted and its extra bytes are skipped.
            if (size < kFmtSize) return fail(error, "the format chunk is too short");
            if (get16(bytes, body) != kPcm) return fail(error, "not PCM");
            if (get16(bytes, body + 2) != 1) return fail(error, "not mono");
            if (get16(bytes, body + 14) != kBitsPerSample) return fail(error, "not 16 bits a sample");
            const std::uint32_t r = get32(bytes, body + 4);
            // The upper bound also makes sure that the rate fits an int.
            if (r == 0 || r > 384000) return fail(error, "a sample rate of " + std::to_string(r) + " Hz");
            rate = static_cast<int>(r);
        } else if (tag_at(bytes, at, "data")) {
            if (!rate) return fail(error, "the samples come before their format");
            Clip clip;
            clip.rate = *rate;
            // An odd last byte is dropped: a size of 5 gives 2 samples. A size of 0 gives an empty
            // clip, not an error.
            clip.samples.resize(size / 2);
            for (std::size_t i = 0; i < clip.samples.size(); ++i)
                clip.samples[i] = static_cast<std::int16_t>(get16(bytes, body + 2 * i));
            return clip;
        }
        // A 5-byte chunk at 12 has its body at 20, and the next header is at 26.
        at = body + size + (size & 1);  // chunks are padded to an even length
    }
    return fail(error, "no samples");
}

}  // namespace zorblax::sound
