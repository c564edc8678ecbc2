/*
 * Hashes the bytes in one pass with Nettle and spells the digest as hex text.
 */
#include "pack/content_hash.h"

#include <nettle/sha2.h>

#include <array>
#include <cstdint>

namespace zorblax {

std::string sha256_hex(std::string_view bytes) {
    sha256_ctx context;
    sha256_init(&context);
    sha256_update(&context, bytes.size(), reinterpret_cast<const std::uint8_t*>(bytes.data()));
    std::array<std::uint8_t, SHA256_DIGEST_SIZE> digest{};
    sha256_digest(&context, digest.size(), digest.data());
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(digest.size() * 2);
    for (const std::uint8_t byte : digest) {
        // High half first, so byte 0x0F becomes "0f"; the leading zero keeps the length at 64.
        hex += kHex[byte >> 4];
        hex += kHex[byte & 15];
    }
    return hex;
}

}  // namespace zorblax
