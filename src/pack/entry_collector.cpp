/*
 * Gathers entries by name while holding them to the pack's limits. A reader calls begin for an
 * entry, which fixes its size limit and makes it current, then add for each piece of its data, and
 * take once at the end. The entry count and the unpacked total run across all entries, while the
 * size limit is set anew for each.
 */
#include "pack/entry_collector.h"

#include "pack/pack_error.h"

namespace zorblax {

namespace {

constexpr std::size_t kMegabyte = std::size_t{1} << 20;

// Only whole megabytes are shortened: 2097152 gives "2 MB", 2097153 gives "2097153 bytes".
std::string amount(std::size_t bytes) {
    return bytes % kMegabyte == 0 ? std::to_string(bytes / kMegabyte) + " MB" : std::to_string(bytes) + " bytes";
}

}  // namespace

EntryCollector::EntryCollector(const PackLimits& limits, bool with_proofs, std::size_t packed_bytes)
    : limits_(limits), with_proofs_(with_proofs), packed_bytes_(packed_bytes) {}

std::size_t EntryCollector::limit_of(const EntryName& name) const {
    switch (name.kind) {
        case EntryKind::Level:
            return limits_.level - 1;  // the game refuses a file of `level` bytes
        case EntryKind::Picture:
            return limits_.picture;
        case EntryKind::Info:
            return limits_.info;
        case EntryKind::Proof:
            return limits_.proof;
    }
    return 0;
}

// A level's message names limits_.level, not current_limit_, which is one less: with a level limit
// of 100, a file of 100 bytes is refused as not shorter than 100.
void EntryCollector::too_large() const {
    const std::string shown = shown_name(current_name_);
    const auto name = pack_entry_name(current_name_, with_proofs_);
    if (name && name->kind == EntryKind::Level)
        throw BadPack(shown + " is longer than the game reads: a level file must be shorter than " +
                      std::to_string(limits_.level) + " bytes");
    throw BadPack(shown + " is larger than the " + std::to_string(current_limit_) + " bytes such a file may be");
}

void EntryCollector::begin(std::string_view name, std::optional<std::size_t> declared) {
    if (++count_ > limits_.entries)
        throw BadPack("the pack has more than " + std::to_string(limits_.entries) + " entries");
    if (const std::string problem = path_problem(name); !problem.empty()) throw BadPack(problem);
    const auto kind = pack_entry_name(name, with_proofs_);
    if (!kind)
        throw BadPack(shown_name(name) + " is not a file a pack holds (levels lvlN.txt, the pictures, " +
                      std::string(kPackInfoName) + ")");
    const auto [entry, fresh] = entries_.try_emplace(std::string(name));
    if (!fresh) throw BadPack(shown_name(name) + " is in the pack twice");
    // A map's elements stay put when others are inserted, so this pointer holds while the entry is
    // filled.
    current_ = &entry->second;
    current_name_ = name;
    current_limit_ = limit_of(*kind);
    if (declared && *declared > current_limit_) too_large();
}

void EntryCollector::add(const char* data, std::size_t size) {
    if (current_ == nullptr) return;
    // Subtracting avoids an overflowing sum, and cannot wrap because the stored size never exceeds
    // the limit.
    if (size > current_limit_ - current_->size()) too_large();
    unpacked_ += size;
    if (unpacked_ > limits_.unpacked)
        throw BadPack("the pack unpacks to more than " + amount(limits_.unpacked) + " in all by the time it reaches " +
                      shown_name(current_name_));
    // Dividing avoids overflow but rounds down: with ratio 100 and 1000 packed bytes, 100099
    // passes and 100100 is refused, once above the allowance. A packed size of 0 turns the test
    // off.
    if (packed_bytes_ > 0 && unpacked_ > limits_.ratio_allowance && unpacked_ / limits_.ratio > packed_bytes_)
        throw BadPack("the pack unpacks to more than " + std::to_string(limits_.ratio) +
                      " times its size by the time it reaches " + shown_name(current_name_) +
                      ": it is no pack but a zip bomb");
    current_->append(data, size);
}

}  // namespace zorblax
