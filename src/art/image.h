#pragma once

#include <cstdint>
#include <vector>

namespace zorblax::art {

struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// A picture held top row first, left to right.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<Rgb> pixels;

    const Rgb& at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

// Each source pixel becomes a factor x factor block, so the art stays crisp.
Image Scaled(const Image& image, int factor);

// The picture as seen in a mirror: a sprite facing the other way.
Image Mirrored(const Image& image);

}  // namespace zorblax::art
