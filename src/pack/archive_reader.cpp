/*
 * Unpacks a zip held in memory into named byte strings, from which pack_from_entries makes the
 * Pack. For each header the loop has the collector judge the name and declared size, then refuses
 * links, folders, devices and encrypted entries, and only then feeds the data through in pieces. A
 * refusal leaves as BadPack, and the archive handle is freed as the stack unwinds.
 */
#include "pack/archive_reader.h"

#include <archive.h>
#include <archive_entry.h>

#include <array>
#include <memory>

#include "pack/entry_collector.h"
#include "pack/pack_error.h"
#include "pack/pack_from_entries.h"

namespace zorblax {

namespace {

constexpr std::size_t kPieceBytes = 64 * 1024;  // unpacked bytes read at once, between the checks

struct ArchiveFree {
    void operator()(archive* a) const { archive_read_free(a); }
};
using ReadArchive = std::unique_ptr<archive, ArchiveFree>;

// libarchive's own words, on one line: some of its messages end in a line break.
[[noreturn]] void damaged(archive* a) {
    // The message belongs to the archive and may be null, so it is copied into a string before the
    // throw frees the handle.
    const char* said = archive_error_string(a);
    std::string why = said ? said : "it cannot be read";
    for (char& c : why)
        if (c == '\n' || c == '\r' || c == '\t') c = ' ';
    while (!why.empty() && why.back() == ' ') why.pop_back();
    throw BadPack("the pack is damaged or is no zip archive: " + why);
}

// What a non-file entry is, for the message; empty for a plain file.
std::string not_a_file(archive_entry* entry) {
    // Asked first because libarchive records a hard link apart from the file type, which alone
    // could pass for a plain file.
    if (archive_entry_hardlink(entry) != nullptr) return "a hard link";
    switch (archive_entry_filetype(entry)) {
        case AE_IFREG:
            return "";
        case AE_IFLNK:
            return "a symbolic link";
        case AE_IFDIR:
            return "a folder";
        case AE_IFCHR:
        case AE_IFBLK:
            return "a device";
        default:
            return "not a plain file";
    }
}

}  // namespace

Pack read_pack_archive(std::string_view bytes, const PackLimits& limits) {
    ReadArchive a(archive_read_new());
    if (!a) throw BadPack("out of memory reading the pack");
    archive_read_support_format_zip(a.get());
    // libarchive reads straight from `bytes` without copying, so the buffer must outlive the loop.
    if (archive_read_open_memory(a.get(), bytes.data(), bytes.size()) != ARCHIVE_OK) damaged(a.get());

    EntryCollector collector(limits, false, bytes.size());
    std::array<char, kPieceBytes> piece;
    for (;;) {
        archive_entry* entry = nullptr;
        const int status = archive_read_next_header(a.get(), &entry);
        if (status == ARCHIVE_EOF) break;
        // Even a mere warning from libarchive counts as damage here.
        if (status != ARCHIVE_OK) damaged(a.get());
        const char* name = archive_entry_pathname(entry);
        if (name == nullptr) throw BadPack("an entry of the pack has a name that cannot be read");
        // A declared size only allows an early refusal. Where it is unset or negative, the limits
        // rest on the bytes that add counts.
        const std::optional<std::size_t> declared =
            archive_entry_size_is_set(entry) && archive_entry_size(entry) >= 0
                ? std::optional<std::size_t>(static_cast<std::size_t>(archive_entry_size(entry)))
                : std::nullopt;
        collector.begin(name, declared);
        if (const std::string kind = not_a_file(entry); !kind.empty())
            throw BadPack(shown_name(name) + " is " + kind + "; a pack holds only plain files");
        if (archive_entry_is_encrypted(entry)) throw BadPack(shown_name(name) + " is encrypted");
        for (;;) {
            const la_ssize_t got = archive_read_data(a.get(), piece.data(), piece.size());
            if (got == 0) break;
            if (got < 0) damaged(a.get());
            collector.add(piece.data(), static_cast<std::size_t>(got));
        }
    }
    auto entries = collector.take();
    return pack_from_entries(entries, true);
}

}  // namespace zorblax
