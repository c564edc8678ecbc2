/*
 * Reads a text drawing into a grid of colours and turns that grid into the picture each output
 * asks for. A reader splits the text into lines, takes the settings and palette up to the "pixels"
 * line, then looks up each character of the rows in the palette. One line position is shared by
 * all its steps, so any complaint can name the line it stopped at.
 */
#include "art/pixel_art.h"

#include <array>
#include <optional>
#include <sstream>

namespace zorblax::art {

namespace {

constexpr int kMaxSide = 1024;  // pixels; far beyond any sprite, keeps typos from eating memory
constexpr int kMaxScale = 16;

// Good for one Read, since line_ moves forward and is not set back.
class Reader {
public:
    Reader(const std::string& text, const std::string& source_name)
        : lines_(SplitLines(text)), source_name_(source_name) {}

    PixelArt Read() {
        // One slot for each byte value; an empty slot marks a character with no colour, which the
        // rows may not use.
        std::array<std::optional<Rgb>, 256> palette{};
        PixelArt art;
        bool has_size = false;
        bool in_palette = false;

        for (; line_ < lines_.size(); ++line_) {
            const std::string& line = lines_[line_];
            // Skipped only in this part: among the rows below, every line counts as a row, even an
            // empty one.
            if (line.empty() || line[0] == '#') continue;
            std::istringstream words(line);
            std::string key;
            words >> key;
            if (key == "size") {
                if (!(words >> art.grid.width >> art.grid.height) || art.grid.width < 1 || art.grid.height < 1 ||
                    art.grid.width > kMaxSide || art.grid.height > kMaxSide) {
                    Fail("\"size\" needs a width and a height from 1 to " + std::to_string(kMaxSide));
                }
                has_size = true;
                // Any other setting closes the palette, so colour lines after it are refused until
                // "palette" is given again.
                in_palette = false;
            } else if (key == "scale") {
                if (!(words >> art.scale) || art.scale < 1 || art.scale > kMaxScale) {
                    Fail("\"scale\" needs a whole number from 1 to " + std::to_string(kMaxScale));
                }
                in_palette = false;
            } else if (key == "out" || key == "out-mirrored") {
                ArtOutput output;
                output.mirrored = key == "out-mirrored";
                if (!(words >> output.file_name) || output.file_name.find('/') != std::string::npos) {
                    Fail("\"" + key + "\" needs a bare file name");
                }
                art.outputs.push_back(output);
                in_palette = false;
            } else if (key == "palette") {
                in_palette = true;
            } else if (key == "pixels") {
                // The break skips the loop's own increment, so the step to the first row is made
                // here.
                ++line_;
                break;
            } else if (in_palette && key.size() == 1) {
                // A symbol given twice keeps its later colour.
                palette[static_cast<unsigned char>(key[0])] = ReadColour(words, key[0]);
            } else {
                Fail("unexpected \"" + key + "\" (expected size, scale, out, out-mirrored, palette or pixels)");
            }
        }

        if (!has_size) Fail("no \"size\" line before the pixels");
        if (art.outputs.empty()) Fail("no \"out\" line: the drawing would make no bitmap");

        // Kept before line_ moves on, for the complaint about text after the drawing. It counts
        // from 0, hence the + 1 there.
        const int first_row_line = static_cast<int>(line_);
        art.grid.pixels.reserve(static_cast<std::size_t>(art.grid.width * art.grid.height));
        // y and line_ advance together, so when the lines run out y is the number of rows found.
        for (int y = 0; y < art.grid.height; ++y, ++line_) {
            if (line_ >= lines_.size()) {
                Fail("the drawing has " + std::to_string(y) + " rows, \"size\" says " +
                     std::to_string(art.grid.height));
            }
            const std::string& row = lines_[line_];
            if (static_cast<int>(row.size()) != art.grid.width) {
                Fail("row " + std::to_string(y + 1) + " is " + std::to_string(row.size()) +
                     " characters wide, \"size\" says " + std::to_string(art.grid.width));
            }
            for (int x = 0; x < art.grid.width; ++x) {
                // The cast keeps bytes above 127 from becoming negative indexes where char is
                // signed.
                const auto& colour = palette[static_cast<unsigned char>(row[static_cast<std::size_t>(x)])];
                if (!colour) {
                    Fail("column " + std::to_string(x + 1) + " uses '" + row.substr(static_cast<std::size_t>(x), 1) +
                         "', which the palette does not define");
                }
                art.grid.pixels.push_back(*colour);
            }
        }
        // Empty lines may follow the drawing; anything else suggests "size" gives too few rows.
        for (; line_ < lines_.size(); ++line_) {
            if (!lines_[line_].empty()) {
                Fail("text after the last row (the drawing starts at line " + std::to_string(first_row_line + 1) + ")");
            }
        }
        return art;
    }

private:
    static std::vector<std::string> SplitLines(const std::string& text) {
        std::vector<std::string> lines;
        std::istringstream in(text);
        std::string line;
        while (std::getline(in, line)) {
            // Drops the carriage return of Windows line ends and trailing blanks, which would
            // otherwise make a row too wide. No pixel is lost, as the palette's words are split at
            // blanks and so a blank can never be a symbol.
            while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) {
                line.pop_back();
            }
            lines.push_back(line);
        }
        return lines;
    }

    Rgb ReadColour(std::istringstream& words, char symbol) {
        // Read as int, since reading into a byte type would take one character, '2' of "255", and
        // not the number.
        int channel[3] = {-1, -1, -1};
        for (int& c : channel) {
            if (!(words >> c) || c < 0 || c > 255) {
                Fail(std::string("palette entry '") + symbol + "' needs red, green and blue from 0 to 255");
            }
        }
        return Rgb{static_cast<std::uint8_t>(channel[0]), static_cast<std::uint8_t>(channel[1]),
                   static_cast<std::uint8_t>(channel[2])};
    }

    [[noreturn]] void Fail(const std::string& what) const {
        throw ArtError(source_name_ + ":" + std::to_string(line_ + 1) + ": " + what);
    }

    std::vector<std::string> lines_;
    std::string source_name_;
    std::size_t line_ = 0;
};

}  // namespace

PixelArt ParsePixelArt(const std::string& text, const std::string& source_name) {
    return Reader(text, source_name).Read();
}

Image Render(const PixelArt& art, const ArtOutput& output) {
    // Scaling comes first, so a 4 by 2 grid at scale 3 is mirrored as a 12 by 6 picture.
    const Image big = Scaled(art.grid, art.scale);
    return output.mirrored ? Mirrored(big) : big;
}

}  // namespace zorblax::art
