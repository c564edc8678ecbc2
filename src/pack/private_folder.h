#pragma once
// Unpacks a pack where the game can play it: a fresh folder of its owner's alone, holding
// the pack's levels and pictures and nothing else.

#include <filesystem>

#include "pack/pack.h"

namespace zorblax {

// Makes a fresh folder in `parent` (mode 0700, a name no other process can have taken) and
// writes the levels and pictures into it. Returns its path. On any failure the folder is
// removed again and std::runtime_error says why: nothing is left behind.
std::filesystem::path unpack_to_private_folder(const Pack& pack, const std::filesystem::path& parent);

}  // namespace zorblax
