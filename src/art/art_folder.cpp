/*
 * Turns a folder of text drawings into finished bitmaps, held in memory and not written out. The
 * drawings are listed and sorted first, then each is parsed once and rendered and encoded once for
 * each output it names. The first fault throws, so a caller gets the whole set or nothing.
 */
#include "art/art_folder.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>

#include "art/bmp_file.h"
#include "art/pixel_art.h"

namespace zorblax::art {

namespace {

std::string ReadTextFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ArtError(path.string() + ": cannot be read");
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

std::vector<Bitmap> RenderArtFolder(const std::filesystem::path& art_dir) {
    std::vector<std::filesystem::path> drawings;
    std::error_code error;
    // With the error code given, a folder that cannot be opened yields an empty loop, and the
    // check after it reports why.
    for (const auto& entry : std::filesystem::directory_iterator(art_dir, error)) {
        if (entry.is_regular_file() && entry.path().extension() == ".txt") drawings.push_back(entry.path());
    }
    if (error) throw ArtError(art_dir.string() + ": cannot list the folder (" + error.message() + ")");
    if (drawings.empty()) throw ArtError(art_dir.string() + ": holds no .txt drawings");
    // Directory order is unspecified; sorting makes the result's order repeatable.
    std::sort(drawings.begin(), drawings.end());

    std::vector<Bitmap> bitmaps;
    std::set<std::string> names;
    for (const auto& source : drawings) {
        const PixelArt art = ParsePixelArt(ReadTextFile(source), source.string());
        for (const ArtOutput& output : art.outputs) {
            // Two drawings writing one file would leave whichever came last.
            if (!names.insert(output.file_name).second) {
                throw ArtError(source.string() + ": \"" + output.file_name + "\" is made by another drawing too");
            }
            bitmaps.push_back(Bitmap{output.file_name, source, EncodeBmp24(Render(art, output))});
        }
    }
    return bitmaps;
}

}  // namespace zorblax::art
