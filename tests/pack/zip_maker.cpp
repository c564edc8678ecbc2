/*
 * Builds zip archives in memory with libarchive and reads them back. make_zip sets up a writer
 * from the options, opens it onto a string, then writes a header for each entry and, for a file,
 * its bytes; append gathers what libarchive gives out. unzip goes the other way, and
 * central_headers searches the raw bytes for a signature. A failing status passed to must becomes
 * a std::runtime_error with libarchive's message.
 */
#include "pack/zip_maker.h"

#include <archive.h>
#include <archive_entry.h>

#include <memory>
#include <stdexcept>

namespace zorblax::testing {

namespace {

// libarchive's write callback: `out` is the std::string that make_zip passed to
// archive_write_open2. Returning the full size tells libarchive that the whole block was taken.
la_ssize_t append(archive*, void* out, const void* data, size_t size) {
    static_cast<std::string*>(out)->append(static_cast<const char*>(data), size);
    return static_cast<la_ssize_t>(size);
}

void must(archive* a, int status) {
    // libarchive's codes fall as things get worse: OK is 0, WARN is -20, FAILED -25 and FATAL -30.
    // So a warning passes and the last two throw.
    if (status >= ARCHIVE_WARN) return;
    const char* why = archive_error_string(a);
    throw std::runtime_error(std::string("libarchive: ") + (why ? why : "failed"));
}

struct WriteFree {
    void operator()(archive* a) const { archive_write_free(a); }
};
struct EntryFree {
    void operator()(archive_entry* e) const { archive_entry_free(e); }
};

}  // namespace

std::string make_zip(const std::vector<ZipEntry>& entries, const ZipOptions& options) {
    // Declared before the writer so that it outlives it: when must throws, freeing the archive can
    // still push bytes through append.
    std::string out;
    const std::unique_ptr<archive, WriteFree> owned(archive_write_new());
    archive* a = owned.get();
    must(a, archive_write_set_format_zip(a));
    if (options.store) must(a, archive_write_set_format_option(a, "zip", "compression", "store"));
    if (!options.passphrase.empty()) {
        must(a, archive_write_set_format_option(a, "zip", "encryption", "zipcrypt"));
        must(a, archive_write_set_passphrase(a, options.passphrase.c_str()));
    }
    // Without this the last block is padded to the full block size, leaving zeros after the end of
    // the zip.
    archive_write_set_bytes_in_last_block(a, 1);
    must(a, archive_write_open2(a, &out, nullptr, append, nullptr, nullptr));
    for (const ZipEntry& e : entries) {
        const std::unique_ptr<archive_entry, EntryFree> owned_entry(archive_entry_new());
        archive_entry* entry = owned_entry.get();
        archive_entry_set_pathname(entry, e.name.c_str());
        switch (e.type) {
            case ZipEntry::Type::File:
                archive_entry_set_filetype(entry, AE_IFREG);
                archive_entry_set_size(entry, static_cast<la_int64_t>(e.bytes.size()));
                break;
            case ZipEntry::Type::Folder:
                archive_entry_set_filetype(entry, AE_IFDIR);
                break;
            case ZipEntry::Type::SymbolicLink:
                archive_entry_set_filetype(entry, AE_IFLNK);
                // For a link, `bytes` holds the target path, which goes into the header, so no
                // data is written below.
                archive_entry_set_symlink(entry, e.bytes.c_str());
                break;
        }
        archive_entry_set_perm(entry, 0644);
        must(a, archive_write_header(a, entry));
        if (e.type == ZipEntry::Type::File && !e.bytes.empty())
            if (archive_write_data(a, e.bytes.data(), e.bytes.size()) < 0) must(a, ARCHIVE_FATAL);
    }
    must(a, archive_write_close(a));
    return out;
}

std::vector<ZipEntry> unzip(const std::string& zip) {
    std::vector<ZipEntry> entries;
    archive* a = archive_read_new();
    archive_read_support_format_zip(a);
    must(a, archive_read_open_memory(a, zip.data(), zip.size()));
    archive_entry* entry = nullptr;
    while (archive_read_next_header(a, &entry) == ARCHIVE_OK) {
        ZipEntry e{archive_entry_pathname(entry), ""};
        char piece[4096];
        // A 5000-byte entry comes as 4096 bytes, then 904, then 0, which ends the loop.
        for (la_ssize_t got; (got = archive_read_data(a, piece, sizeof piece)) > 0;)
            e.bytes.append(piece, static_cast<std::size_t>(got));
        entries.push_back(std::move(e));
    }
    archive_read_free(a);
    return entries;
}

std::vector<std::size_t> central_headers(const std::string& zip) {
    std::vector<std::size_t> found;
    const std::string signature("PK\1\2", 4);
    for (auto at = zip.find(signature); at != std::string::npos; at = zip.find(signature, at + 1)) found.push_back(at);
    return found;
}

}  // namespace zorblax::testing
