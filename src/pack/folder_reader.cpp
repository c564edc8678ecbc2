/*
 * Reads a folder's files into memory under the same collector checks as a packed pack. The folder
 * is listed and sorted first, then each file is checked and read in pieces, and pack_from_entries
 * turns the result into a Pack. The two public readers differ in whether proof files are accepted
 * and in the flag they pass on.
 */
#include "pack/folder_reader.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <vector>

#include "pack/entry_collector.h"
#include "pack/pack_error.h"
#include "pack/pack_from_entries.h"

namespace zorblax {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kPieceBytes = 64 * 1024;  // bytes read at once, between the checks

std::map<std::string, std::string> read_entries(const fs::path& folder, const PackLimits& limits, bool with_proofs) {
    std::error_code error;
    // symlink_status does not follow links, so a link to a folder is refused as well.
    if (!fs::is_directory(fs::symlink_status(folder, error)))
        throw BadPack(shown_name(folder.string()) + " is not a folder");
    std::vector<fs::directory_entry> found;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        found.push_back(*it);
        // Checked while listing, so a huge folder is given up early instead of being listed to its
        // end.
        if (found.size() > limits.entries)
            throw BadPack("the pack has more than " + std::to_string(limits.entries) + " entries");
    }
    // A failure to open the folder or to step through it ends the loop, and both are reported
    // here.
    if (error) throw BadPack("cannot read the folder " + shown_name(folder.string()) + ": " + error.message());
    std::sort(found.begin(), found.end());  // the same folder gives the same message

    EntryCollector collector(limits, with_proofs, 0);
    std::array<char, kPieceBytes> piece;
    for (const fs::directory_entry& entry : found) {
        const std::string name = entry.path().filename().string();
        const fs::file_status status = entry.symlink_status(error);
        const bool plain = !error && fs::is_regular_file(status);
        // begin comes before the plain-file test, so a subfolder with a foreign name is refused
        // for its name.
        collector.begin(name, plain ? std::optional<std::size_t>(entry.file_size(error)) : std::nullopt);
        if (!plain) throw BadPack(shown_name(name) + " is not a plain file; a pack holds only plain files");
        std::ifstream in(entry.path(), std::ios::binary);
        while (in) {
            in.read(piece.data(), piece.size());
            // The last read usually falls short and sets eof, yet its bytes count: 70000 bytes
            // arrive as 65536 and 4464. An empty file adds one piece of size 0.
            collector.add(piece.data(), static_cast<std::size_t>(in.gcount()));
        }
        // A file that could not be opened never reaches eof, so it is caught here too.
        if (!in.eof()) throw BadPack("cannot read " + shown_name(name));
    }
    return collector.take();
}

}  // namespace

Pack read_pack_folder(const fs::path& folder, const PackLimits& limits) {
    auto entries = read_entries(folder, limits, false);
    return pack_from_entries(entries, true);
}

LevelFolder read_level_folder(const fs::path& folder, const PackLimits& limits) {
    auto entries = read_entries(folder, limits, true);
    LevelFolder result;
    // Proof texts are copied out by level number, so the one for level 3 becomes proofs[3].
    for (const auto& [name, bytes] : entries)
        if (const auto kind = pack_entry_name(name, true); kind && kind->kind == EntryKind::Proof)
            result.proofs[kind->level] = bytes;
    result.pack = pack_from_entries(entries, false);
    return result;
}

}  // namespace zorblax
