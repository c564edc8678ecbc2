#include "solve/navigation_grid.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <queue>
#include <utility>

#include "game/lives.h"

namespace zorblax {

namespace {

constexpr std::int32_t kSideRoom = 2500;   // twips left and right of the level
constexpr std::int32_t kRoomAbove = 2500;  // twips above the highest thing: a jump's rise and more
constexpr float kClimbFactor = 2.0f;       // a twip upwards costs this many twips of way
// A jump from a box rises about 1830 twips (60 + 59 + ... + 1); the player can drift far
// to the side meanwhile, and a wall jump needs the wall within reach of the player's side.
constexpr std::int32_t kJumpRise = 1900;   // twips
constexpr std::int32_t kJumpDrift = 3000;  // twips to either side of the box
constexpr std::int32_t kWallReach = 300;   // twips
constexpr std::int32_t kSamplesBetweenClockReads = 4096;

std::int32_t floor_div(std::int32_t a, std::int32_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

}  // namespace

NavigationGrid::Extent NavigationGrid::extent_of(const Form1& f, std::int32_t cell) {
    const std::int32_t player_w = rounded(f.player.Width), player_h = rounded(f.player.Height);
    std::int32_t left = f.start_x, right = f.start_x + player_w;
    std::int32_t top = f.start_y, bottom = f.start_y + player_h;
    auto take = [&](const Rect& r) {
        left = std::min<std::int32_t>(left, r.left);
        right = std::max<std::int32_t>(right, r.left + r.width);
        top = std::min<std::int32_t>(top, r.top);
        bottom = std::max<std::int32_t>(bottom, r.top + r.height);
    };
    for (const Rect& r : f.box_rects) take(r);
    for (std::size_t i = 1; i < f.melon_rects.size(); ++i) take(f.melon_rects[i]);

    // Below the lowest box nothing carries the player back up, so the grid ends there.
    const std::int32_t limit = kWorldLimit;
    const std::int32_t gx0 = std::max(-limit, left - player_w - kSideRoom);
    const std::int32_t gx1 = std::min(limit, right + kSideRoom);
    const std::int32_t gy0 = std::max(-limit, top - player_h - kRoomAbove);
    const std::int32_t gy1 = std::min(limit, bottom);
    return {gx0, gy0, std::max(1, (gx1 - gx0) / cell + 1), std::max(1, (gy1 - gy0) / cell + 1)};
}

std::size_t NavigationGrid::sample_count(const Form1& f, Integer cell) {
    const Extent e = extent_of(f, std::max<std::int32_t>(cell, 1));
    return static_cast<std::size_t>(e.nx) * static_cast<std::size_t>(e.ny);
}

NavigationGrid::NavigationGrid(const Form1& f, Integer cell, const Deadline& deadline)
    : cell_(std::max<std::int32_t>(cell, 1)) {
    player_w_ = rounded(f.player.Width);
    player_h_ = rounded(f.player.Height);
    const Extent extent = extent_of(f, cell_);
    x0_ = extent.x0;
    y0_ = extent.y0;
    nx_ = extent.nx;
    ny_ = extent.ny;
    open_.assign(static_cast<std::size_t>(nx_) * static_cast<std::size_t>(ny_), 1);

    // A sample is shut when the player, shrunk by the slack, overlaps a box there.
    const std::int32_t slack = cell_ / 2 + 1;
    for (const Rect& r : f.box_rects) {
        if (deadline.passed()) return;
        if (r.width <= 0 || r.height <= 0) continue;
        // x + slack < r.left + r.width and x + player_w - slack > r.left
        const std::int32_t ix0 = std::max(0, floor_div(r.left - player_w_ + slack - x0_, cell_) + 1);
        const std::int32_t ix1 = std::min(nx_ - 1, floor_div(r.left + r.width - slack - 1 - x0_, cell_));
        const std::int32_t iy0 = std::max(0, floor_div(r.top - player_h_ + slack - y0_, cell_) + 1);
        const std::int32_t iy1 = std::min(ny_ - 1, floor_div(r.top + r.height - slack - 1 - y0_, cell_));
        for (std::int32_t iy = iy0; iy <= iy1; ++iy)
            for (std::int32_t ix = ix0; ix <= ix1; ++ix)
                open_[static_cast<std::size_t>(iy) * static_cast<std::size_t>(nx_) + static_cast<std::size_t>(ix)] = 0;
    }

    climbable_.assign(open_.size(), 0);
    auto mark = [&](std::int32_t area_left, std::int32_t area_right, std::int32_t area_top, std::int32_t area_bottom) {
        // samples whose player rectangle [x, x + w) x [y, y + h) overlaps the area
        const std::int32_t ix0 = std::max(0, floor_div(area_left - player_w_ - x0_, cell_) + 1);
        const std::int32_t ix1 = std::min(nx_ - 1, floor_div(area_right - 1 - x0_, cell_));
        const std::int32_t iy0 = std::max(0, floor_div(area_top - player_h_ - y0_, cell_) + 1);
        const std::int32_t iy1 = std::min(ny_ - 1, floor_div(area_bottom - 1 - y0_, cell_));
        for (std::int32_t iy = iy0; iy <= iy1; ++iy)
            for (std::int32_t ix = ix0; ix <= ix1; ++ix)
                climbable_[static_cast<std::size_t>(iy) * static_cast<std::size_t>(nx_) +
                           static_cast<std::size_t>(ix)] = 1;
    };
    for (const Rect& r : f.box_rects) {
        if (deadline.passed()) return;
        if (r.width <= 0 || r.height <= 0) continue;
        mark(r.left - kJumpDrift, r.left + r.width + kJumpDrift, r.top - kJumpRise, r.top);
        mark(r.left - kWallReach, r.left + r.width + kWallReach, r.top, r.top + r.height);
    }
}

NavigationGrid::SampleRange NavigationGrid::samples_touching(const Rect& goal, Integer reach) const {
    // player at x overlaps the grown goal when x < right + reach and x + w > left - reach
    const std::int32_t gl = goal.left - reach, gr = goal.left + goal.width + reach;
    const std::int32_t gt = goal.top - reach, gb = goal.top + goal.height + reach;
    return {std::max(0, floor_div(gl - player_w_ - x0_, cell_) + 1), std::min(nx_ - 1, floor_div(gr - 1 - x0_, cell_)),
            std::max(0, floor_div(gt - player_h_ - y0_, cell_) + 1), std::min(ny_ - 1, floor_div(gb - 1 - y0_, cell_))};
}

float NavigationGrid::distance_from(const std::vector<float>& field, const Rect& goal, Integer reach) const {
    const auto [ix0, ix1, iy0, iy1] = samples_touching(goal, reach);
    float least = kUnreachable;
    for (std::int32_t iy = iy0; iy <= iy1; ++iy)
        for (std::int32_t ix = ix0; ix <= ix1; ++ix) {
            const auto i = static_cast<std::size_t>(iy * nx_ + ix);
            if (open_[i]) least = std::min(least, field[i]);
        }
    return least;
}

std::vector<float> NavigationGrid::distances_to(const Rect& goal, Integer reach, const Deadline& deadline) const {
    const std::size_t count = open_.size();
    std::vector<float> dist(count, kUnreachable);
    using Entry = std::pair<float, std::int32_t>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> queue;

    const auto [ix0, ix1, iy0, iy1] = samples_touching(goal, reach);
    bool any_open = false;
    for (int pass = 0; pass < 2 && !any_open; ++pass) {
        // a goal with no open sample around it (inside a box) is still a goal
        for (std::int32_t iy = iy0; iy <= iy1; ++iy)
            for (std::int32_t ix = ix0; ix <= ix1; ++ix) {
                const std::int32_t i = iy * nx_ + ix;
                if (pass == 0 && !open_[static_cast<std::size_t>(i)]) continue;
                dist[static_cast<std::size_t>(i)] = 0;
                queue.push({0.0f, i});
                any_open = true;
            }
    }

    // The way of one step to each of the eight neighbours, [dy + 1][dx + 1]: a sample's
    // width, a climb counting kClimbFactor times.
    float steps[3][3];
    const float c = static_cast<float>(cell_);
    for (std::int32_t dy = -1; dy <= 1; ++dy)
        for (std::int32_t dx = -1; dx <= 1; ++dx) {
            const float rise = dy > 0 ? kClimbFactor : static_cast<float>(-dy);
            steps[dy + 1][dx + 1] = c * std::sqrt(static_cast<float>(dx * dx) + rise * rise);
        }
    for (std::int32_t taken = 1; !queue.empty(); ++taken) {
        if (taken % kSamplesBetweenClockReads == 0 && deadline.passed()) break;
        const auto [d, i] = queue.top();
        queue.pop();
        if (d > dist[static_cast<std::size_t>(i)]) continue;
        const std::int32_t ix = i % nx_, iy = i / nx_;
        for (std::int32_t dy = -1; dy <= 1; ++dy)
            for (std::int32_t dx = -1; dx <= 1; ++dx) {
                if (dx == 0 && dy == 0) continue;
                const std::int32_t jx = ix + dx, jy = iy + dy;
                if (jx < 0 || jy < 0 || jx >= nx_ || jy >= ny_) continue;
                const std::int32_t j = jy * nx_ + jx;
                if (!open_[static_cast<std::size_t>(j)]) continue;
                // The search runs from the goal back, so a step down here is a climb
                // for the player going the other way, into sample i.
                if (dy > 0 && !climbable_[static_cast<std::size_t>(i)]) continue;
                const float nd = d + steps[dy + 1][dx + 1];
                if (nd < dist[static_cast<std::size_t>(j)]) {
                    dist[static_cast<std::size_t>(j)] = nd;
                    queue.push({nd, j});
                }
            }
    }
    return dist;
}

float NavigationGrid::distance_at(const std::vector<float>& field, Integer pos_x, Integer pos_y) const {
    const std::int32_t fx = floor_div(pos_x - x0_ + cell_ / 2, cell_);
    const std::int32_t fy = floor_div(pos_y - y0_ + cell_ / 2, cell_);
    const std::int32_t ix = std::clamp(fx, 0, nx_ - 1), iy = std::clamp(fy, 0, ny_ - 1);
    const float outside = static_cast<float>(std::abs(fx - ix) + std::abs(fy - iy)) * static_cast<float>(cell_);
    return field[static_cast<std::size_t>(iy * nx_ + ix)] + outside;
}

float NavigationGrid::farthest(const std::vector<float>& field) {
    float most = 0;
    for (const float d : field)
        if (d < kUnreachable && d > most) most = d;
    return most;
}

}  // namespace zorblax
