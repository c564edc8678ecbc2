#pragma once
// How much a pack may hold. A pack comes from anyone, so every limit holds while its bytes
// are read, before anything of it is kept: a pack that passes them fits in memory at once.

#include <cstddef>

#include "game/level_file_name.h"

namespace zorblax {

inline constexpr int kPackLevelLimit = 999;                           // the highest level number
inline constexpr std::size_t kPictureLimit = std::size_t{4} << 20;    // bytes of one picture
inline constexpr std::size_t kPackInfoLimit = std::size_t{16} << 20;  // bytes of pack.json
inline constexpr std::size_t kProofFileLimit = std::size_t{4} << 20;  // bytes of one lvlN.proof.txt
inline constexpr std::size_t kUnpackedLimit = std::size_t{64} << 20;  // bytes of all entries together
inline constexpr std::size_t kPackFileLimit = std::size_t{64} << 20;  // bytes of the packed file itself
inline constexpr std::size_t kEntryLimit = 2100;                      // entries of any kind
// A pack may unpack to at most this many bytes per byte of the packed file, once past the
// allowance: level text packs about tenfold, while a zip bomb packs a thousandfold.
inline constexpr std::size_t kUnpackRatioLimit = 100;
inline constexpr std::size_t kRatioAllowance = std::size_t{1} << 20;  // bytes any pack may unpack to

struct PackLimits {
    std::size_t level = kLevelFileLimit;  // a level file this long or longer is refused, as the game refuses it
    std::size_t picture = kPictureLimit;
    std::size_t info = kPackInfoLimit;
    std::size_t proof = kProofFileLimit;
    std::size_t unpacked = kUnpackedLimit;
    std::size_t entries = kEntryLimit;
    std::size_t ratio = kUnpackRatioLimit;
    std::size_t ratio_allowance = kRatioAllowance;
};

}  // namespace zorblax
