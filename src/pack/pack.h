#pragma once
// A level pack in memory: its levels, its pictures and what pack.json says of them. Every
// reader fills one of these only after the whole pack passed its checks.

#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace zorblax {

inline constexpr int kPackFormat = 1;  // the version of pack.json this game reads and writes

// The keys that win a level: an input script and the guards' random seed it was found with.
struct Proof {
    std::uint64_t seed = 1;
    std::string inputs;  // an input script (play/input_script.h)
    bool operator==(const Proof&) const = default;
};

// What pack.json says of one level. The proof and the rating belong to the level file
// whose SHA-256 is `sha256`; for any other text they are stale.
struct LevelInfo {
    std::string title;
    std::string sha256;  // lowercase hex of the level file's bytes
    std::optional<Proof> proof;
    nlohmann::ordered_json rating;  // an object of numbers, as zorblax-rate prints it; null when unrated
    bool operator==(const LevelInfo&) const = default;
};

struct PackInfo {
    int format = kPackFormat;
    std::string title;
    std::string author;
    std::map<int, LevelInfo> levels;  // by level number; a level may have none
    bool operator==(const PackInfo&) const = default;
};

struct Pack {
    PackInfo info;
    std::map<int, std::string> levels;            // level number -> the level file's bytes; 1 to N, no gaps
    std::map<std::string, std::string> pictures;  // a name of pack_picture_names() -> its bytes
    bool operator==(const Pack&) const = default;
};

}  // namespace zorblax
