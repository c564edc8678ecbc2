#pragma once
// Small packs for the tests: a level that the solver and a short script both win, and the
// pieces of a pack that a test changes one at a time.

#include <filesystem>
#include <string>
#include <vector>

#include "pack/pack.h"
#include "pack/zip_maker.h"

namespace zorblax::testing {

// The player drops onto a platform beside a melon and walks right to the exit.
inline constexpr const char* kSmallLevel =
    "1000;2400;3;5000;2900;615;135;0;3000;6000;200;9000;1000;2000;135;1;3000;2700;x;false;x;false;x;false;";

// A pack of `levels` copies of the small level, each with the proof `inputs`, seed 1.
Pack small_pack(int levels, const std::string& inputs);

// pack.json of no levels at all.
std::string bare_info();

// The entries of a valid pack of `levels` small levels and a bare pack.json, to change.
std::vector<ZipEntry> small_entries(int levels);

// A fresh empty folder under the system's temporary folder, removed with the object.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }
    // The names in the folder, sorted.
    std::vector<std::string> names() const;

private:
    std::filesystem::path path_;
};

std::string read_file(const std::filesystem::path& path);
void write_file(const std::filesystem::path& path, const std::string& bytes);

}  // namespace zorblax::testing
