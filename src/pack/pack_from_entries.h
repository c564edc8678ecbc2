#pragma once
// A pack from the entries that passed the collector: levels 1 to N with no gap, the
// pictures, and pack.json read and matched against the levels.

#include <map>
#include <string>

#include "pack/pack.h"

namespace zorblax {

// Throws BadPack when the levels have a gap or there are none, or when pack.json is
// missing (where `info_required`), unreadable, or describes a level the pack lacks.
// Proof files (lvlN.proof.txt) among the entries are left for the caller.
Pack pack_from_entries(std::map<std::string, std::string>& entries, bool info_required);

}  // namespace zorblax
