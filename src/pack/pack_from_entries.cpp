/*
 * Sorts named byte strings into a Pack by what pack_entry_name makes of each name, then checks the
 * pack as a whole. The entries arrive in text order, where lvl10.txt comes before lvl2.txt;
 * storing levels under their numbers gives the numeric order that the gap check relies on.
 */
#include "pack/pack_from_entries.h"

#include "game/level_file_name.h"
#include "pack/pack_error.h"
#include "pack/pack_info_json.h"
#include "pack/pack_names.h"

namespace zorblax {

Pack pack_from_entries(std::map<std::string, std::string>& entries, bool info_required) {
    Pack pack;
    bool has_info = false;
    for (auto& [name, bytes] : entries) {
        const auto kind = pack_entry_name(name, true);
        if (!kind) continue;  // the collector let no such name through
        switch (kind->kind) {
            case EntryKind::Level:
                // The bytes are moved, so the caller's map keeps its names but loses these values;
                // proof entries stay intact.
                pack.levels[kind->level] = std::move(bytes);
                break;
            case EntryKind::Picture:
                pack.pictures[name] = std::move(bytes);
                break;
            case EntryKind::Info:
                pack.info = parse_pack_info(bytes);
                has_info = true;
                break;
            case EntryKind::Proof:
                break;
        }
    }
    if (pack.levels.empty()) throw BadPack("the pack holds no level (lvl1.txt, lvl2.txt, ...)");
    int expected = 1;
    // With levels 1, 2 and 4, expected is 3 when number is 4, which reports the first gap.
    for (const auto& [number, text] : pack.levels) {
        if (number != expected)
            throw BadPack("the pack has " + level_file_name(static_cast<Integer>(number)) + " but no " +
                          level_file_name(static_cast<Integer>(expected)) +
                          ": its levels must be numbered from 1 "
                          "with no gap");
        ++expected;
    }
    if (info_required && !has_info) throw BadPack("the pack has no " + std::string(kPackInfoName));
    // Checked one way only: a level that pack.json does not describe is accepted.
    for (const auto& [number, level] : pack.info.levels)
        if (!pack.levels.contains(number))
            throw BadPack(std::string(kPackInfoName) + " describes level " + std::to_string(number) +
                          ", which the pack does not hold");
    return pack;
}

}  // namespace zorblax
