/*
 * Builds the packs, zip entries and scratch folders that the pack tests start from. small_pack
 * gives a Pack in memory, while small_entries gives the raw entries of an archive, with pack.json
 * first so that level n is entry n. ScratchFolder makes its folder when constructed and removes it
 * when destroyed.
 */
#include "pack/pack_fixture.h"

#include <stdlib.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "pack/content_hash.h"
#include "pack/pack_info_json.h"

namespace zorblax::testing {

namespace fs = std::filesystem;

Pack small_pack(int levels, const std::string& inputs) {
    Pack pack;
    pack.info.title = "Small";
    pack.info.author = "Tests";
    for (int n = 1; n <= levels; ++n) {
        pack.levels[n] = kSmallLevel;
        // The hash is taken from the same text as the level, so the two agree.
        pack.info.levels[n] = LevelInfo{"Level " + std::to_string(n), sha256_hex(kSmallLevel), Proof{1, inputs},
                                        nlohmann::ordered_json{{"level", n}, {"score", 0.5}}};
    }
    return pack;
}

std::string bare_info() { return R"({"format": 1, "title": "t", "author": "a", "levels": []})"; }

std::vector<ZipEntry> small_entries(int levels) {
    std::vector<ZipEntry> entries{{"pack.json", bare_info()}};
    for (int n = 1; n <= levels; ++n) entries.push_back({"lvl" + std::to_string(n) + ".txt", kSmallLevel});
    return entries;
}

ScratchFolder::ScratchFolder() {
    // mkdtemp needs the six X at the end and overwrites them in this buffer, so the string must be
    // writable.
    std::string pattern = (fs::temp_directory_path() / "zorblax_pack_test.XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
    // Taking the error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

std::vector<std::string> ScratchFolder::names() const {
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(path_)) found.push_back(entry.path().filename().string());
    // directory_iterator gives names in no set order.
    std::sort(found.begin(), found.end());
    return found;
}

std::string read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write_file(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

}  // namespace zorblax::testing
