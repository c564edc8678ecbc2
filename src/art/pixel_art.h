#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "art/image.h"

namespace zorblax::art {

// One bitmap that a drawing produces.
struct ArtOutput {
    std::string file_name;
    bool mirrored = false;
};

// A drawing read from its text file: the grid as drawn, the whole-number
// factor it is enlarged by and the bitmaps made from it.
struct PixelArt {
    Image grid;
    int scale = 1;
    std::vector<ArtOutput> outputs;
};

// A drawing that cannot be used; the message names the file and line.
class ArtError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads the text form described in data/art/README.md. `source_name` only
// labels error messages. Throws ArtError on anything it cannot use.
PixelArt ParsePixelArt(const std::string& text, const std::string& source_name);

// The finished bitmap for one output: enlarged, and mirrored if asked.
Image Render(const PixelArt& art, const ArtOutput& output);

}  // namespace zorblax::art
