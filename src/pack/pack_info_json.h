#pragma once
// pack.json: the pack's title and author, the format's version, and per level its title,
// its proof, its rating and the SHA-256 of the level file they belong to.
//
//   {"format": 1, "title": "...", "author": "...",
//    "levels": [{"level": 1, "title": "...", "sha256": "...",
//                "proof": {"seed": 1, "inputs": "32 R\n16 RU\n"}, "rating": {"score": 1.5, ...}}]}
//
// "proof" and "rating" may be null or left out. Keys this version does not know are skipped,
// so that a later version may add some.

#include <string>
#include <string_view>

#include "pack/pack.h"

namespace zorblax {

// Throws BadPack naming the first key that is missing or has the wrong type.
PackInfo parse_pack_info(std::string_view text);

// The same info always gives the same text.
std::string write_pack_info(const PackInfo& info);

}  // namespace zorblax
