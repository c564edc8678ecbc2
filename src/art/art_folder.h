#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace zorblax::art {

// One finished sprite file, ready to be written or compared.
struct Bitmap {
    std::string file_name;
    std::filesystem::path source;
    std::vector<std::uint8_t> bytes;
};

// Every bitmap that the drawings (*.txt, in name order) in `art_dir` make.
// Throws ArtError naming the file when a drawing cannot be read or used.
std::vector<Bitmap> RenderArtFolder(const std::filesystem::path& art_dir);

}  // namespace zorblax::art
