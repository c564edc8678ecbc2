#pragma once
// Writes a pack as a zip archive with libarchive. The same pack always gives the same
// bytes: the entries in a fixed order (pack.json, the levels by number, the pictures) with
// no times, owners or modes of the machine that wrote them.

#include <filesystem>
#include <string>

#include "pack/pack.h"

namespace zorblax {

std::string write_pack_archive(const Pack& pack);

// Writes the archive to `file` through a fresh file beside it, so that `file` is either
// the whole pack or as it was. Throws std::runtime_error saying why it could not.
void save_pack(const Pack& pack, const std::filesystem::path& file);

}  // namespace zorblax
