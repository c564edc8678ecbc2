/*
 * Writes level texts as semicolon-separated fields: start position, box count, boxes, melon count,
 * melons, then one guard entry per box, so each count must match the entries that follow.
 */
#include "bench_levels.h"

namespace zorblax::bench {

namespace {

std::string level(int columns, int rows, int melons, int guardEvery) {
    const int boxes = columns * rows;
    std::string text = "6360;360;" + std::to_string(boxes) + ";";
    text += "480;3720;615;135;";  // the exit
    const int cellW = 13125 / columns, cellH = 9600 / rows;
    // Starts at 1 because the exit is box 0, already written and included in the count.
    for (int i = 1; i < boxes; ++i) {
        const int x = (i % columns) * cellW, y = 600 + (i / columns) * cellH;
        text += std::to_string(x) + ";" + std::to_string(y + cellH / 2) + ";" + std::to_string(cellW * 3 / 4) + ";" +
                std::to_string(90) + ";";
    }
    text += std::to_string(melons) + ";";
    for (int i = 0; i < melons; ++i)
        text += std::to_string(300 + (i * 1237) % 12500) + ";" + std::to_string(600 + (i * 811) % 9300) + ";";
    // With 20 boxes and guardEvery 4, boxes 0, 4, 8, 12 and 16 get a guard.
    for (int i = 0; i < boxes; ++i) text += (i % guardEvery == 0) ? "x;true;" : "x;false;";
    return text;
}

}  // namespace

std::string typicalLevel() { return level(5, 4, 10, 4); }
std::string largestLevel() { return level(30, 30, 100, 1); }

}  // namespace zorblax::bench
