#pragma once
// Zip archives made in a test with libarchive, entry by entry, so that a test can make any
// pack a reader may meet: links, stray names, huge entries, encrypted ones.

#include <string>
#include <vector>

namespace zorblax::testing {

struct ZipEntry {
    std::string name;
    std::string bytes;
    enum class Type { File, Folder, SymbolicLink } type = Type::File;
};

struct ZipOptions {
    bool store = false;           // entries as they are, not deflated
    std::string passphrase = "";  // when set, every entry is encrypted with it
};

std::string make_zip(const std::vector<ZipEntry>& entries, const ZipOptions& options = {});

// Every entry of `zip`, read back with libarchive (files only).
std::vector<ZipEntry> unzip(const std::string& zip);

// The offsets of every central directory header ("PK\1\2") in `zip`.
std::vector<std::size_t> central_headers(const std::string& zip);

}  // namespace zorblax::testing
