/*
 * Prints a line for each level in rising number order, joining the verdict of check_level with the
 * title and rating from the pack's info. Levels without info are still checked and printed, just
 * without a title.
 */
#include "pack/check_report.h"

#include <ostream>

#include "game/level_file_name.h"
#include "level/quoted_text.h"
#include "pack/proof_check.h"

namespace zorblax {

namespace {

constexpr std::size_t kShownTitleLimit = 60;  // characters of a level's title

// An absent rating is settled before staleness, so an unrated level reads "not rated" even when
// check.current is false. The replace handler keeps dump from throwing on invalid UTF-8.
std::string rating_text(const Pack& pack, const LevelCheck& check) {
    const auto info = pack.info.levels.find(check.level);
    if (info == pack.info.levels.end() || info->second.rating.is_null()) return "not rated";
    if (!check.current) return "rating stale";
    return "rating " + info->second.rating.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace

bool report_pack_check(const Pack& pack, std::ostream& out) {
    bool all_proven = true;
    for (const auto& [level, text] : pack.levels) {
        const LevelCheck check = check_level(pack, level);
        out << level_file_name(static_cast<Integer>(level));
        if (const auto info = pack.info.levels.find(level); info != pack.info.levels.end())
            out << " " << quoted_text(info->second.title, kShownTitleLimit);
        switch (check.verdict) {
            case ProofVerdict::Proven:
                out << ": proven in " << check.ticks << " ticks";
                break;
            case ProofVerdict::Fails:
                out << ": proof fails: " << check.why;
                break;
            case ProofVerdict::Missing:
                out << ": no proof";
                break;
        }
        out << "; " << rating_text(pack, check) << "\n";
        // The result is gathered rather than returned early, so levels after a failure still get
        // their lines. A pack with no levels gives true.
        all_proven = all_proven && check.verdict == ProofVerdict::Proven;
    }
    return all_proven;
}

}  // namespace zorblax
