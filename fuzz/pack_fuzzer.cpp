// Level packs, fed any bytes. Bytes that begin "PK" are a packed file as it came; any other
// bytes are the entries of one ("name", a zero byte, its bytes, a zero byte, ...) packed by
// libarchive first, so that the mutations reach pack.json and the levels past the zip's
// checksums. A pack is refused with one line, or it is taken whole: it then keeps every
// limit, writes back to bytes that read as the same pack, has its proofs played without
// harm, and opens into a fresh folder that holds exactly its levels and pictures.

#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "game/level_file_name.h"
#include "game_checks.h"
#include "pack/archive_reader.h"
#include "pack/check_report.h"
#include "pack/pack_error.h"
#include "pack/pack_limits.h"
#include "pack/pack_names.h"
#include "pack/pack_writer.h"
#include "pack/private_folder.h"
#include "pack/proof_check.h"
#include "pack/zip_maker.h"

namespace {

using namespace zorblax;
using zorblax::fuzz::check;
namespace fs = std::filesystem;

// Levels whose proofs are played: enough to reach every kind of proof, few enough that an
// input of many long proofs stays quick.
constexpr int kPlayedLevels = 3;

std::string zip_of_entries(const std::string& recipe) {
    std::vector<testing::ZipEntry> entries;
    std::size_t at = 0;
    while (at < recipe.size()) {
        const std::size_t name_end = recipe.find('\0', at);
        if (name_end == std::string::npos) break;
        std::size_t data_end = recipe.find('\0', name_end + 1);
        if (data_end == std::string::npos) data_end = recipe.size();
        // libarchive writes no entry without a name (and leaks its buffer when asked to)
        if (name_end > at)
            entries.push_back({recipe.substr(at, name_end - at), recipe.substr(name_end + 1, data_end - name_end - 1)});
        at = data_end + 1;
    }
    try {
        return testing::make_zip(entries);
    } catch (const std::exception&) {
        return "";  // an entry libarchive will not write: nothing to read
    }
}

// One folder for the whole run, that every opening goes into and leaves empty again.
const fs::path& parent_folder() {
    static const fs::path parent = [] {
        std::string pattern = (fs::temp_directory_path() / "zorblax_fuzz_pack.XXXXXX").string();
        check(::mkdtemp(pattern.data()) != nullptr, "a folder for the openings can be made");
        return fs::path(pattern);
    }();
    return parent;
}

std::string read_all(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void check_limits(const Pack& pack) {
    check(!pack.levels.empty(), "a pack holds a level");
    int expected = 1;
    for (const auto& [number, text] : pack.levels) {
        check(number == expected++, "the levels are numbered from 1 with no gap");
        check(text.size() < kLevelFileLimit, "every level is one the game reads");
    }
    check(pack.levels.size() <= static_cast<std::size_t>(kPackLevelLimit), "at most 999 levels");
    for (const auto& [name, bytes] : pack.pictures) {
        const auto kind = pack_entry_name(name, false);
        check(kind && kind->kind == EntryKind::Picture, "pictures have the pictures' names");
        check(bytes.size() <= kPictureLimit, "a picture is at most 4 MB");
    }
    for (const auto& [number, info] : pack.info.levels) {
        check(pack.levels.contains(number), "pack.json describes only levels the pack holds");
        check(info.rating.is_null() || info.rating.is_object(), "a rating is an object");
    }
}

void check_opening(const Pack& pack) {
    const fs::path folder = unpack_to_private_folder(pack, parent_folder());
    std::size_t files = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        ++files;
        check(entry.is_regular_file() && !entry.is_symlink(), "the folder holds plain files");
        const std::string name = entry.path().filename().string();
        const auto kind = pack_entry_name(name, false);
        check(kind && kind->kind != EntryKind::Info, "the folder holds levels and pictures only");
        const std::string bytes = read_all(entry.path());
        check(kind->kind == EntryKind::Level ? pack.levels.at(kind->level) == bytes : pack.pictures.at(name) == bytes,
              "each file holds what the pack holds");
    }
    check(files == pack.levels.size() + pack.pictures.size(), "the folder holds every level and picture");
    fs::remove_all(folder);
    check(fs::is_empty(parent_folder()), "an opening leaves nothing beside its folder");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::string zip = input.starts_with("PK") ? input : zip_of_entries(input);
    Pack pack;
    try {
        pack = read_pack_archive(zip);
    } catch (const BadPack& bad) {
        const std::string why = bad.what();
        if (why.empty() || why.find('\n') != std::string::npos) fuzz::fail("a refusal is one line, not: " + why);
        return 0;
    }
    check_limits(pack);
    check(read_pack_archive(write_pack_archive(pack)) == pack, "a pack written back reads as the same pack");

    for (const auto& [number, text] : pack.levels) {
        if (number > kPlayedLevels) break;
        const LevelCheck first = check_level(pack, number);
        const LevelCheck again = check_level(pack, number);
        check(first.verdict == again.verdict && first.ticks == again.ticks, "a proof plays the same every time");
        check(first.ticks <= kLongestProofTicks, "no proof plays longer than an hour");
    }
    Pack few = pack;
    while (few.levels.size() > kPlayedLevels) {
        few.info.levels.erase(few.levels.rbegin()->first);
        few.levels.erase(std::prev(few.levels.end()));
    }
    std::ostringstream report;
    const bool all_proven = report_pack_check(few, report);
    std::size_t lines = 0;
    for (const char c : report.str()) lines += c == '\n';
    check(lines == few.levels.size(), "the check prints one line a level");
    bool each_proven = true;
    for (const auto& [number, text] : few.levels)
        each_proven = each_proven && check_level(few, number).verdict == ProofVerdict::Proven;
    check(all_proven == each_proven, "the check passes exactly when every level is proven");
    check_opening(pack);
    return 0;
}
