/*
 * Turns a pixel-art text into a square icon with a transparent surround. The parsed grid is
 * flooded from its border to mark the background, and that one mask decides both the crop and
 * which cells are copied, so enclosed cells of the background colour count as figure. The figure
 * is first drawn at one pixel a cell, and only then scaled to the wanted side.
 */
#include "render/app_icon.h"

#include <algorithm>
#include <vector>

#include "art/pixel_art.h"

namespace zorblax::icons {

namespace {

using art::Image;

// Cells are enlarged this much before a smooth reduction, so every icon pixel averages
// many samples and the outlines stay even.
constexpr int kSupersample = 16;

// The background cells: the top-left colour, flooded in from the border only, so that the
// same colour inside the figure stays drawn.
std::vector<bool> Background(const Image& grid) {
    const art::Rgb back = grid.at(0, 0);
    std::vector<bool> seen(grid.pixels.size(), false);
    std::vector<std::pair<int, int>> todo;
    for (int x = 0; x < grid.width; ++x) todo.insert(todo.end(), {{x, 0}, {x, grid.height - 1}});
    for (int y = 0; y < grid.height; ++y) todo.insert(todo.end(), {{0, y}, {grid.width - 1, y}});
    while (!todo.empty()) {
        const auto [x, y] = todo.back();
        todo.pop_back();
        // Neighbours are pushed unchecked, so this test must come before the index is worked out.
        if (x < 0 || y < 0 || x >= grid.width || y >= grid.height) continue;
        const auto index = static_cast<std::size_t>(y * grid.width + x);
        // Cells may be queued several times, as the corners are; the mark drops repeats and ends
        // the flood.
        if (seen[index] || !(grid.pixels[index] == back)) continue;
        seen[index] = true;
        // Four neighbours only: an outline joined just at its corners still keeps the flood out.
        todo.insert(todo.end(), {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}});
    }
    return seen;
}

}  // namespace

QImage AppIcon(const std::string& drawing_text, const std::string& source_name, int side) {
    const Image grid = art::ParsePixelArt(drawing_text, source_name).grid;
    const std::vector<bool> background = Background(grid);

    // The bounds start inside out, so the first figure cell sets all four, and right stays -1 when
    // there is none.
    int left = grid.width, top = grid.height, right = -1, bottom = -1;
    for (int y = 0; y < grid.height; ++y) {
        for (int x = 0; x < grid.width; ++x) {
            if (background[static_cast<std::size_t>(y * grid.width + x)]) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0) throw art::ArtError(source_name + ": the drawing is all background");

    const int square = std::max(right - left + 1, bottom - top + 1);
    // An odd spare cell goes to the right or bottom: a figure 10 wide and 13 high gets 3 / 2 = 1
    // empty column on the left and 2 on the right.
    const int offset_x = (square - (right - left + 1)) / 2;
    const int offset_y = (square - (bottom - top + 1)) / 2;
    QImage cells(square, square, QImage::Format_ARGB32);
    cells.fill(Qt::transparent);
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            if (background[static_cast<std::size_t>(y * grid.width + x)]) continue;
            const art::Rgb c = grid.at(x, y);
            cells.setPixel(x - left + offset_x, y - top + offset_y, qRgba(c.r, c.g, c.b, 255));
        }
    }

    // A square of 16 at side 64 makes each cell exactly 4 by 4 pixels. A square of 24 does not
    // divide 64, so it grows to 384 and each icon pixel then averages about 6 by 6 samples.
    if (side % square == 0) return cells.scaled(side, side, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    const int big = square * kSupersample;
    return cells.scaled(big, big, Qt::IgnoreAspectRatio, Qt::FastTransformation)
        .scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_ARGB32);
}

}  // namespace zorblax::icons
