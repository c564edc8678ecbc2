/*
 * Compares a built form with its level data and ends the process at the first mismatch.
 * check_built_level settles the array sizes before it indexes the arrays, then has
 * check_stacked_once go through the stacking list for each kind of surface. same_game compares two
 * whole games and leaves the verdict to its caller.
 */
#include "game_checks.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace zorblax::fuzz {

void fail(const std::string& what) {
    std::fprintf(stderr, "check failed: %s\n", what.c_str());
    std::abort();
}

namespace {

// Each element of the array `kind` with indices 0 to count - 1 is drawn exactly once.
void check_stacked_once(const Form1& f, SurfaceKind kind, std::size_t count, const char* what) {
    std::vector<int> seen(count, 0);
    for (const SurfaceItem& item : f.stacking) {
        if (item.kind != kind) continue;
        // Must come before the count below, which would otherwise write outside seen.
        check(item.index >= 0 && static_cast<std::size_t>(item.index) < count, what);
        ++seen[static_cast<std::size_t>(item.index)];
    }
    // A 0 is an element missing from the stacking list, a 2 one listed twice; both fail.
    check(std::all_of(seen.begin(), seen.end(), [](int n) { return n == 1; }), what);
}

}  // namespace

void check_built_level(const Form1& f, const LevelData& level) {
    const std::size_t boxes = level.boxes.size(), melons = level.melons.size();
    // The sign is tested first, as the cast would turn a negative count into a huge one.
    check(f.box_count >= 1 && static_cast<std::size_t>(f.box_count) == boxes, "box_count matches the file");
    check(f.Box.size() == boxes && f.box_rects.size() == boxes, "one box and one box rectangle per box");
    check(f.enemy.size() == boxes && f.enemy_heading_right.size() == boxes, "one guard slot per box");
    check(f.melon_count >= 0 && static_cast<std::size_t>(f.melon_count) == melons, "melon_count matches the file");
    // Index 0 is an extra hidden slot, so 10 melons in the file make 11 entries here.
    check(f.Melon.size() == melons + 1 && f.melon_rects.size() == melons + 1, "melons and their rectangles from 0");
    check(f.melon_rects[0] == Rect{}, "melon rectangle 0 stays zero");
    check(!f.Melon[0].Visible, "Melon(0) stays hidden");
    for (std::size_t i = 0; i < boxes; ++i) {
        const Shape& b = f.Box[i];
        check(f.box_rects[i] == Rect{rounded(b.Left), rounded(b.Top), rounded(b.Width), rounded(b.Height)},
              "box rectangles are the boxes rounded");
        check(b.Left == level.boxes[i].left && b.Width == level.boxes[i].width, "boxes placed as the file says");
    }
    check_stacked_once(f, SurfaceKind::Box, boxes, "every box drawn once");
    check_stacked_once(f, SurfaceKind::Melon, melons + 1, "every melon drawn once");
    check_stacked_once(f, SurfaceKind::Enemy, boxes, "every guard drawn once");
    check(f.lives_indicator.Caption == "lives:" + std::to_string(f.lives), "the lives label shows the lives");
}

bool same_game(const Game& a, const Game& b) {
    // Equal forms are not enough: a different generator state, loaded level, decoding flag or
    // platform also makes the games differ.
    return a.form == b.form && a.random == b.random && a.loaded_level == b.loaded_level && a.decoding == b.decoding &&
           a.platform == b.platform;
}

}  // namespace zorblax::fuzz
