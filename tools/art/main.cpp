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
#include "cli/tool_command_line.h"

namespace fs = std::filesystem;
using zorblax::art::ArtError;
using zorblax::art::Bitmap;

namespace {

// Also returned when a bitmap cannot be written, since Write reports that as an ArtError too.
constexpr int kExitBadInput = 1;
constexpr int kExitStale = 2;

bool SameAsFile(const Bitmap& bitmap, const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    // A bitmap that is missing or cannot be opened counts as different, so a check lists it with
    // the stale ones instead of stopping there.
    if (!in) return false;
    const std::vector<char> existing((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The sizes come first because std::equal takes its length from the file alone and would read
    // past the end of a shorter bitmap. The cast in the comparison matters for bytes above 127,
    // which a signed char holds as negative numbers.
    return existing.size() == bitmap.bytes.size() &&
           std::equal(existing.begin(), existing.end(), bitmap.bytes.begin(),
                      [](char a, std::uint8_t b) { return static_cast<std::uint8_t>(a) == b; });
}

void Write(const Bitmap& bitmap, const fs::path& path) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bitmap.bytes.data()), static_cast<std::streamsize>(bitmap.bytes.size()));
    // Closing flushes what is still buffered, so a full disk may show only now; the stream is
    // tested after the close for that reason.
    out.close();
    if (!out) throw ArtError(path.string() + ": cannot be written");
}

}  // namespace

int main(int argc, char** argv) {
    bool check = false;
    std::string art_dir_name, out_dir_name;
    zorblax::cli::ToolCommandLine command_line("zorblax-art", "[--check] <art-dir> <out-dir>",
                                               "Turns the text drawings in <art-dir> into the game's sprite bitmaps "
                                               "in <out-dir>.");
    CLI::App& app = command_line.app();
    app.add_flag("--check", check, "write nothing; fail if a bitmap differs from its drawing");
    app.add_option("art-dir", art_dir_name, "the folder of text drawings")->required();
    app.add_option("out-dir", out_dir_name, "the folder the bitmaps belong in")->required();
    // A value here means the command line has already settled the run, and it is the exit status.
    if (const auto done = command_line.parse(argc, argv)) return *done;
    const fs::path art_dir = art_dir_name;
    const fs::path out_dir = out_dir_name;

    try {
        int stale = 0;
        // Bitmaps are written one after another, so an error part way leaves the earlier ones
        // already replaced on disk.
        for (const Bitmap& bitmap : zorblax::art::RenderArtFolder(art_dir)) {
            const fs::path target = out_dir / bitmap.file_name;
            if (check) {
                if (!SameAsFile(bitmap, target)) {
                    std::cerr << target.string() << ": differs from " << bitmap.source.string() << "\n";
                    // Counted instead of returned at once, so that one check names every bitmap
                    // that differs.
                    ++stale;
                }
            } else {
                Write(bitmap, target);
                std::cout << "wrote " << target.string() << " from " << bitmap.source.string() << "\n";
            }
        }
        // Only a check raises the count, so a writing run goes past this to exit status 0.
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
