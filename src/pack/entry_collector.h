#pragma once
// The checks every entry of a pack passes while it is read, whoever reads it (the archive
// reader, the folder reader): its name, its count, and its size, the pack's total and the
// packing ratio after every piece of its data, so that no limit is passed by more than a
// piece. Throws BadPack at the first entry that fails.

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "pack/pack_limits.h"
#include "pack/pack_names.h"

namespace zorblax {

class EntryCollector {
public:
    // `packed_bytes`: the size of the packed file, for the ratio; 0 where nothing is packed.
    EntryCollector(const PackLimits& limits, bool with_proofs, std::size_t packed_bytes);

    // A new entry named `name`; `declared` is the size its header gives, when it gives one.
    void begin(std::string_view name, std::optional<std::size_t> declared);
    // The next piece of the current entry's data.
    void add(const char* data, std::size_t size);

    // Every entry read, by name.
    std::map<std::string, std::string> take() { return std::move(entries_); }

private:
    std::size_t limit_of(const EntryName& name) const;
    [[noreturn]] void too_large() const;

    PackLimits limits_;
    bool with_proofs_;
    std::size_t packed_bytes_;
    std::size_t count_ = 0;
    std::size_t unpacked_ = 0;
    std::string* current_ = nullptr;
    std::string current_name_;
    std::size_t current_limit_ = 0;
    std::map<std::string, std::string> entries_;
};

}  // namespace zorblax
