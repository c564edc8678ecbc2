/*
 * Turns the text of pack.json into a PackInfo and back again. Reading first parses the whole text
 * into a JSON tree, then takes it apart through small checked getters, each of which passes a
 * dotted location to wrong(), so an error names a place such as levels[0].proof.seed. Writing
 * builds a tree in a fixed key order, and its output uses the same keys that the reader asks for.
 */
#include "pack/pack_info_json.h"

#include <limits>

#include "pack/pack_error.h"
#include "pack/pack_limits.h"
#include "pack/pack_names.h"

namespace zorblax {

namespace {

using Json = nlohmann::ordered_json;

// pack.json is four levels deep; far deeper nesting is a pack made to exhaust the reader.
constexpr int kNestingLimit = 16;
// A SHA-256 is 32 bytes, written as two hex digits each.
constexpr std::size_t kHashDigits = 64;

// Being noreturn, it lets the getters use a value straight after the check that would have called
// it.
[[noreturn]] void wrong(const std::string& where, const std::string& what) {
    throw BadPack(std::string(kPackInfoName) + ": " + where + " " + what);
}

// The result refers into `object`, so it must not outlive that tree.
const Json& member(const Json& object, const std::string& where, const char* key) {
    const auto found = object.find(key);
    if (found == object.end()) wrong(where, std::string("has no \"") + key + "\"");
    return *found;
}

std::string text_of(const Json& object, const std::string& where, const char* key) {
    const Json& value = member(object, where, key);
    if (!value.is_string()) wrong(where + "." + key, "is not a text");
    return value.get<std::string>();
}

// A whole number from `lowest` to `highest`.
template <class T>
T whole_of(const Json& object, const std::string& where, const char* key, T lowest, T highest) {
    const Json& value = member(object, where, key);
    const std::string at = where + "." + key;
    if (!value.is_number_integer()) wrong(at, "is not a whole number");
    // The parser stores a number without a minus sign as unsigned. Handling it apart lets a seed
    // use the full 64-bit range, whose upper half a signed integer cannot hold.
    if (value.is_number_unsigned()) {
        const auto n = value.get<std::uint64_t>();
        if (n > static_cast<std::uint64_t>(highest)) wrong(at, "is too large");
        // The test for a positive `lowest` comes first because a negative one would turn into a
        // huge unsigned number and refuse nearly everything.
        if (lowest > 0 && n < static_cast<std::uint64_t>(lowest)) wrong(at, "is out of range");
        return static_cast<T>(n);
    }
    // A parsed number written with a minus sign ends up here: level -5 is below the lowest value 1
    // and is refused.
    const auto n = value.get<std::int64_t>();
    if (n < static_cast<std::int64_t>(lowest) || n > static_cast<std::int64_t>(highest)) wrong(at, "is out of range");
    return static_cast<T>(n);
}

bool is_hash(const std::string& text) {
    // Capital digits are refused as well: make_pack compares hashes as plain text, so two
    // spellings of one hash would not match.
    if (text.size() != kHashDigits) return false;
    for (const char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

// Present and not null.
const Json* optional_member(const Json& object, const char* key) {
    const auto found = object.find(key);
    return found == object.end() || found->is_null() ? nullptr : &*found;
}

// `where` is the entry's own location, and each nested part extends it before its members are
// read. A proof must have both its seed and its inputs, whereas a missing or null proof or rating
// leaves the field at its default.
std::pair<int, LevelInfo> level_of(const Json& entry, const std::string& where) {
    if (!entry.is_object()) wrong(where, "is not an object");
    const int number = whole_of<int>(entry, where, "level", 1, kPackLevelLimit);
    LevelInfo level;
    level.title = text_of(entry, where, "title");
    level.sha256 = text_of(entry, where, "sha256");
    if (!is_hash(level.sha256)) wrong(where + ".sha256", "is not 64 lowercase hex digits");
    if (const Json* proof = optional_member(entry, "proof")) {
        const std::string at = where + ".proof";
        if (!proof->is_object()) wrong(at, "is not an object");
        level.proof = Proof{whole_of<std::uint64_t>(*proof, at, "seed", 0, std::numeric_limits<std::uint64_t>::max()),
                            text_of(*proof, at, "inputs")};
    }
    if (const Json* rating = optional_member(entry, "rating")) {
        const std::string at = where + ".rating";
        if (!rating->is_object()) wrong(at, "is not an object");
        // Only the values are checked, not the names, so a rating with unfamiliar keys is kept
        // whole and written back unchanged.
        for (const auto& [key, value] : rating->items())
            if (!value.is_number()) wrong(at + "." + key, "is not a number");
        level.rating = *rating;
    }
    return {number, std::move(level)};
}

}  // namespace

PackInfo parse_pack_info(std::string_view text) {
    Json root;
    try {
        // Returning true keeps each value. Throwing from the callback stops the parse as soon as
        // the depth passes the limit, instead of after the whole tree is built.
        root = Json::parse(text, [](int depth, Json::parse_event_t, Json&) {
            if (depth > kNestingLimit) throw BadPack(std::string(kPackInfoName) + " is nested too deeply");
            return true;
        });
    } catch (const Json::exception& error) {
        // a syntax error, or a number too large for a double (1e400); the library says
        // e.g. "[json.exception.parse_error.101] parse error at line 1, column 2: ..."
        const std::string what = error.what();
        const auto start = what.find("] ");
        throw BadPack(std::string(kPackInfoName) +
                      " is not valid JSON: " + (start == std::string::npos ? what : what.substr(start + 2)));
    }
    const std::string top = "the top";
    if (!root.is_object()) wrong(top, "is not an object");
    PackInfo info;
    info.format = whole_of<int>(root, top, "format", 1, std::numeric_limits<int>::max());
    // Tested before the other keys are read, so a newer file gets this message and not a complaint
    // about a key that its format may have changed.
    if (info.format > kPackFormat)
        throw BadPack(std::string(kPackInfoName) + " is of format " + std::to_string(info.format) +
                      ", newer than this game reads (" + std::to_string(kPackFormat) + ")");
    info.title = text_of(root, top, "title");
    info.author = text_of(root, top, "author");
    const Json& levels = member(root, top, "levels");
    if (!levels.is_array()) wrong("levels", "is not a list");
    for (std::size_t i = 0; i < levels.size(); ++i) {
        auto [number, level] = level_of(levels[i], "levels[" + std::to_string(i) + "]");
        // emplace never overwrites; its second result is false when the number is already there,
        // which is how a duplicate shows.
        if (!info.levels.emplace(number, std::move(level)).second)
            throw BadPack(std::string(kPackInfoName) + " describes level " + std::to_string(number) + " twice");
    }
    return info;
}

// ordered_json keeps keys in the order they are added, and the levels come from a map sorted by
// number, so the text depends on the info alone.
std::string write_pack_info(const PackInfo& info) {
    Json root;
    root["format"] = info.format;
    root["title"] = info.title;
    root["author"] = info.author;
    Json levels = Json::array();
    for (const auto& [number, level] : info.levels) {
        Json entry;
        entry["level"] = number;
        entry["title"] = level.title;
        entry["sha256"] = level.sha256;
        // A default Json is null, which optional_member reads back as no proof.
        entry["proof"] = level.proof ? Json{{"seed", level.proof->seed}, {"inputs", level.proof->inputs}} : Json();
        entry["rating"] = level.rating;
        levels.push_back(std::move(entry));
    }
    root["levels"] = std::move(levels);
    // A title typed in a terminal that is not UTF-8 is written with its bad bytes replaced.
    return root.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

}  // namespace zorblax
