// zorblax-art: turns the text drawings in data/art into the game's sprite bitmaps.
//
//   zorblax-art <art-dir> <out-dir>           write every bitmap
//   zorblax-art --check <art-dir> <out-dir>   write nothing; fail if a bitmap differs from its drawing

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "art/art_folder.h"
#include "art/pixel_art.h"

namespace fs = std::filesystem;
using zorblax::art::ArtError;
using zorblax::art::Bitmap;

namespace {

constexpr int kExitBadInput = 1;
constexpr int kExitStale = 2;
constexpr int kExitUsage = 64;

bool SameAsFile(const Bitmap& bitmap, const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    const std::vector<char> existing((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return existing.size() == bitmap.bytes.size() &&
           std::equal(existing.begin(), existing.end(), bitmap.bytes.begin(),
                      [](char a, std::uint8_t b) { return static_cast<std::uint8_t>(a) == b; });
}

void Write(const Bitmap& bitmap, const fs::path& path) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bitmap.bytes.data()), static_cast<std::streamsize>(bitmap.bytes.size()));
    out.close();
    if (!out) throw ArtError(path.string() + ": cannot be written");
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    const bool check = !args.empty() && args.front() == "--check";
    if (check) args.erase(args.begin());
    if (args.size() != 2) {
        std::cerr << "usage: zorblax-art [--check] <art-dir> <out-dir>\n";
        return kExitUsage;
    }
    const fs::path art_dir = args[0];
    const fs::path out_dir = args[1];

    try {
        int stale = 0;
        for (const Bitmap& bitmap : zorblax::art::RenderArtFolder(art_dir)) {
            const fs::path target = out_dir / bitmap.file_name;
            if (check) {
                if (!SameAsFile(bitmap, target)) {
                    std::cerr << target.string() << ": differs from " << bitmap.source.string() << "\n";
                    ++stale;
                }
            } else {
                Write(bitmap, target);
                std::cout << "wrote " << target.string() << " from " << bitmap.source.string() << "\n";
            }
        }
        if (stale > 0) {
            std::cerr << "zorblax-art: " << stale << " bitmap(s) out of date; run zorblax-art " << art_dir.string()
                      << " " << out_dir.string() << "\n";
            return kExitStale;
        }
    } catch (const ArtError& error) {
        std::cerr << "zorblax-art: " << error.what() << "\n";
        return kExitBadInput;
    }
    return 0;
}
