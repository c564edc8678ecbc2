/*
 * Decides which names may stand in a pack and explains what is wrong with those that carry a path.
 * pack_entry_name is an exact match against a closed list, with numbered() reading the level
 * number out of the name. path_problem is separate: it judges only the shape of a name, so an
 * empty answer does not mean that pack_entry_name knows it.
 */
#include "pack/pack_names.h"

#include <charconv>

#include "game/controls.h"
#include "level/quoted_text.h"
#include "pack/pack_limits.h"

namespace zorblax {

namespace {

constexpr std::size_t kShownNameLimit = 80;  // characters of an entry's name quoted back

// The number of "lvl" + N + `tail`: 1 to 999, written as the game writes it (no sign, no
// leading zero), or 0.
int numbered(std::string_view name, std::string_view tail) {
    constexpr std::string_view head = "lvl";
    // The length test demands at least one character between head and tail: "lvl.txt" has 7,
    // exactly 3 + 4, and gives 0. This also makes digits.front() valid below.
    if (!name.starts_with(head) || !name.ends_with(tail) || name.size() <= head.size() + tail.size()) return 0;
    const std::string_view digits = name.substr(head.size(), name.size() - head.size() - tail.size());
    if (digits.front() < '1' || digits.front() > '9') return 0;
    int number = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // Each test stops a different case: the error code a number too big for int, the end pointer
    // trailing characters as in "12a", and the limit 1000.
    if (ec != std::errc() || end != digits.data() + digits.size() || number > kPackLevelLimit) return 0;
    return number;
}

}  // namespace

const std::array<std::string_view, 5>& pack_picture_names() {
    static constexpr std::array<std::string_view, 5> names{
        pictures::kGuardLeft, pictures::kGuardRight, pictures::kMelon, pictures::kPlayerLeft, pictures::kPlayerRight};
    return names;
}

std::optional<EntryName> pack_entry_name(std::string_view name, bool with_proofs) {
    if (name == kPackInfoName) return EntryName{EntryKind::Info, 0};
    for (const std::string_view picture : pack_picture_names())
        if (name == picture) return EntryName{EntryKind::Picture, 0};
    // "lvl7.proof.txt" also ends in ".txt", but its middle part "7.proof" is not all digits, so it
    // is not taken for a level.
    if (const int level = numbered(name, ".txt")) return EntryName{EntryKind::Level, level};
    if (with_proofs)
        if (const int level = numbered(name, ".proof.txt")) return EntryName{EntryKind::Proof, level};
    return std::nullopt;
}

std::string proof_file_name(int level) { return "lvl" + std::to_string(level) + ".proof.txt"; }

std::string path_problem(std::string_view name) {
    if (name.empty()) return "an entry has no name";
    const std::string shown = shown_name(name);
    if (name.front() == '/' || name.front() == '\\') return shown + " is an absolute path";
    if (name.size() >= 2 && name[1] == ':') return shown + " names a drive";
    // Only forward slashes are looked for here; "..\x" is caught by the folder test below.
    if (name == "." || name == ".." || name.starts_with("../") || name.find("/../") != std::string_view::npos ||
        name.ends_with("/.."))
        return shown + " leads out of the pack";
    if (name.find('/') != std::string_view::npos || name.find('\\') != std::string_view::npos)
        return shown + " is inside a folder; a pack holds its files at the top";
    if (name.find('\0') != std::string_view::npos) return shown + " has a zero byte in its name";
    return "";
}

std::string shown_name(std::string_view name) { return quoted_text(name, kShownNameLimit); }

}  // namespace zorblax
