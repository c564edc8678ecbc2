/*
 * Enlarges and flips pictures by building new ones, leaving the source as it was.
 */
#include "art/image.h"

namespace zorblax::art {

Image Scaled(const Image& image, int factor) {
    Image out;
    out.width = image.width * factor;
    out.height = image.height * factor;
    out.pixels.reserve(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height));
    for (int y = 0; y < out.height; ++y) {
        for (int x = 0; x < out.width; ++x) {
            // Whole-number division picks the source pixel: at factor 3, columns 0 to 2 read
            // column 0.
            out.pixels.push_back(image.at(x / factor, y / factor));
        }
    }
    return out;
}

Image Mirrored(const Image& image) {
    Image out = image;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // Reads from the source, not the copy, whose left half is already overwritten when the
            // right is filled.
            out.pixels[static_cast<std::size_t>(y * image.width + x)] = image.at(image.width - 1 - x, y);
        }
    }
    return out;
}

}  // namespace zorblax::art
