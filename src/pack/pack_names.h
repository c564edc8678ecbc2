#pragma once
// The names a pack may hold: the level files lvl1.txt ... lvl999.txt, the five pictures the
// game loads, and pack.json. A folder a pack is made from may also hold lvlN.proof.txt.

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace zorblax {

inline constexpr std::string_view kPackInfoName = "pack.json";
inline constexpr std::string_view kPackExtension = ".zorblax";

// The pictures the game loads by name (game/controls.h), in the order a pack holds them.
const std::array<std::string_view, 5>& pack_picture_names();

enum class EntryKind { Level, Picture, Info, Proof };

struct EntryName {
    EntryKind kind = EntryKind::Level;
    int level = 0;  // for a level or a proof
};

// What `name` is, or nothing when it is none of the names above (a path, "lvl01.txt",
// "LVL1.TXT", "lvl1000.txt" ...). Proofs only when `with_proofs`.
std::optional<EntryName> pack_entry_name(std::string_view name, bool with_proofs);

// "lvl7.proof.txt"
std::string proof_file_name(int level);

// Why `name` can never be an entry's name: it has a path, a drive or is empty; or empty.
std::string path_problem(std::string_view name);

// A name as a message shows it: quoted, cut short, with control bytes escaped.
std::string shown_name(std::string_view name);

}  // namespace zorblax
