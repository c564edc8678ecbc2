#pragma once
// The content hash that ties a proof and a rating to the level file they were made for:
// SHA-256 (Nettle's), so that no two level files a person makes share one by chance.

#include <string>
#include <string_view>

namespace zorblax {

// 64 lowercase hex digits.
std::string sha256_hex(std::string_view bytes);

}  // namespace zorblax
