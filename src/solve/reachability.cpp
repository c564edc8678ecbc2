/*
 * Measures the way between the start and each goal on one shared grid, and reports the goals at an
 * unreachable distance.
 */
#include "solve/reachability.h"

#include "solve/melon_tour.h"
#include "solve/navigation_grid.h"
#include "solve/search.h"

namespace zorblax {

Unreached unreached_from_start(const Form1& form, const Deadline& deadline) {
    Unreached found;
    const NavigationGrid grid(form, way_grid_cell(form), deadline);
    auto cut_off = [&](const Rect& goal, Integer reach) {
        const std::vector<float> field = grid.distances_to(goal, reach, deadline);
        // Not an equality test: outside the grid, distance_at adds the way back to its edge.
        return grid.distance_at(field, form.start_x, form.start_y) >= NavigationGrid::kUnreachable;
    };
    for (Integer m = 1; m <= form.melon_count && static_cast<std::size_t>(m) < form.melon_rects.size(); ++m)
        if (cut_off(form.melon_rects[static_cast<std::size_t>(m)], 0)) found.melons.push_back(m);
    if (!form.box_rects.empty()) found.exit = cut_off(form.box_rects[0], kExitReach);
    // Asked last: a deadline passing anywhere above may have left the grid or a field unfinished.
    found.finished = !deadline.passed();
    return found;
}

}  // namespace zorblax
