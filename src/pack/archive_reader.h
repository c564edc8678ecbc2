#pragma once
// Reads a packed pack (a zip archive) held in memory, with libarchive, into a Pack.

#include <string_view>

#include "pack/pack.h"
#include "pack/pack_limits.h"

namespace zorblax {

// Throws BadPack for an archive that is damaged, truncated or not a zip; an entry that is
// a link, a folder or a device, that has a path, or that is no pack's name; and for
// whatever the collector and pack_from_entries refuse. Writes nothing anywhere.
Pack read_pack_archive(std::string_view bytes, const PackLimits& limits = {});

}  // namespace zorblax
