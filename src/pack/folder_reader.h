#pragma once
// Reads a pack laid out as a folder (the same names as in a packed pack, side by side),
// and the folder a pack is made from, which may also hold lvlN.proof.txt.

#include <filesystem>
#include <map>
#include <string>

#include "pack/pack.h"
#include "pack/pack_limits.h"

namespace zorblax {

// Throws BadPack as read_pack_archive does: anything in the folder that is not a plain
// file of a pack's name (a link, a subfolder, another name) is refused by name.
Pack read_pack_folder(const std::filesystem::path& folder, const PackLimits& limits = {});

struct LevelFolder {
    Pack pack;                          // pack.json, where the folder has one, gives titles, proofs and ratings
    std::map<int, std::string> proofs;  // level -> the text of lvlN.proof.txt: "# seed S" and an input script
};

// The folder a pack is made from: pack.json may be missing, proof files may be there.
LevelFolder read_level_folder(const std::filesystem::path& folder, const PackLimits& limits = {});

}  // namespace zorblax
