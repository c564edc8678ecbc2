#pragma once
// A pack by its name: a packed file NAME.zorblax, a folder laid out the same way, or "-"
// for a packed pack on standard input.

#include <string>

#include "pack/pack.h"
#include "pack/pack_limits.h"

namespace zorblax {

// Throws BadPack with one sentence that names the pack's problem.
Pack read_pack(const std::string& name, const PackLimits& limits = {});

}  // namespace zorblax
