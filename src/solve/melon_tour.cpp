/*
 * Builds distance tables once, then answers from them how much way is left. The constructor maps
 * the way to each melon and to the first box, which is the exit, reads the ways between melons out
 * of those maps, and for up to kMostMelonsOrdered melons fills a table of best tours over subsets.
 * way_left joins the way to a first melon with the tour that follows it; way_to_next looks only at
 * the nearest goal. If the deadline passes during construction, the later tables stay empty or
 * partly filled.
 */
#include "solve/melon_tour.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <system_error>
#include <thread>

namespace zorblax {

namespace {
constexpr float kUnreachable = NavigationGrid::kUnreachable;
constexpr std::uint32_t kSetsBetweenClockReads = 256;

// Capped, so a tour with one unreachable leg still compares equal to kUnreachable however many
// legs are added.
float sum(float a, float b) { return std::min(a + b, kUnreachable); }
}  // namespace

MelonTour::MelonTour(const NavigationGrid& grid, const Form1& f, const Deadline& deadline, unsigned threads)
    : grid_(grid) {
    melons_ = static_cast<std::size_t>(std::max<Integer>(f.melon_count, 0));
    // The way to each melon, then to the exit: each map on its own, so the maps are shared
    // out among the threads, each taking the next one not yet taken.
    const std::size_t goals = melons_ + (f.box_rects.empty() ? 0 : 1);
    std::vector<std::vector<float>> fields(goals);
    // Bytes rather than vector<bool>, whose packed bits would make threads marking neighbouring
    // goals write to the same memory.
    std::vector<std::uint8_t> made(goals, 0);
    std::atomic<std::size_t> next_goal = 0;
    auto make = [&] {
        // The atomic increment gives each goal to exactly one thread, so the writes to fields and
        // made need no lock.
        for (std::size_t g = next_goal++; g < goals; g = next_goal++) {
            if (g < melons_ && deadline.passed()) return;
            fields[g] = g < melons_ ? grid.distances_to(f.melon_rects[g + 1], 0, deadline)
                                    : grid.distances_to(f.box_rects[0], kExitReach, deadline);
            made[g] = 1;
        }
    };
    // This thread works as well, hence the minus one: 4 threads and 3 goals give 2 helpers.
    const std::size_t helpers = std::min<std::size_t>(std::max(threads, 1u), std::max<std::size_t>(goals, 1)) - 1;
    std::vector<std::exception_ptr> failed(helpers + 1);
    std::vector<std::thread> running;
    running.reserve(helpers);
    for (std::size_t t = 1; t <= helpers; ++t) {
        try {
            running.emplace_back([&, t] {
                try {
                    make();
                } catch (...) {
                    // An exception leaving a thread would end the program, so each thread keeps
                    // its own in its own slot until after the join.
                    failed[t] = std::current_exception();
                }
            });
        } catch (const std::system_error&) {
            break;  // no more threads to be had: those running, and this one, take the rest
        }
    }
    // Caught here so that the helpers are joined first: destroying a thread that is still joinable
    // ends the program, and they use this function's locals.
    try {
        make();
    } catch (...) {
        failed[0] = std::current_exception();
    }
    for (std::thread& helper : running) helper.join();
    for (const std::exception_ptr& failure : failed)
        if (failure) std::rethrow_exception(failure);
    // (past the deadline, the maps up to the first one missing, as if made in turn)
    for (std::size_t g = 0; g < goals && made[g]; ++g) {
        longest_leg_ = std::max(longest_leg_, NavigationGrid::farthest(fields[g]));
        if (g < melons_)
            melon_fields_.push_back(std::move(fields[g]));
        else
            exit_field_ = std::move(fields[g]);
    }
    // Out of time: without a map for every melon the tables below cannot be filled.
    if (melon_fields_.size() < melons_) return;

    between_.assign(melons_ * melons_, kUnreachable);
    to_exit_.assign(melons_, kUnreachable);
    for (std::size_t a = 0; a < melons_; ++a) {
        if (deadline.passed()) return;
        // Form rectangles count melons from 1, the tables here from 0.
        const Rect& taken_at = f.melon_rects[a + 1];
        for (std::size_t b = 0; b < melons_; ++b)
            if (a != b) between_[a * melons_ + b] = grid.distance_from(melon_fields_[b], taken_at, 0);
        if (!exit_field_.empty()) to_exit_[a] = grid.distance_from(exit_field_, taken_at, 0);
    }

    // way_left tests the same limit, so it never reads tours_ when the table was not built.
    if (melons_ == 0 || melons_ > kMostMelonsOrdered) return;
    // Best tours by growing sets of melons still to go: a set's tours use only smaller sets.
    const std::uint32_t sets = std::uint32_t{1} << melons_;
    // One row per set of melons: at 16 melons that is 65536 x 16, about a million floats.
    tours_.assign(std::size_t{sets} * melons_, kUnreachable);
    for (std::uint32_t rest = 0; rest < sets; ++rest) {
        if (rest % kSetsBetweenClockReads == 0 && deadline.passed()) return;
        for (std::size_t m = 0; m < melons_; ++m) {
            // A melon just taken cannot still be to go; such entries stay unreachable.
            if (rest >> m & 1u) continue;
            float best = rest == 0 ? to_exit_[m] : kUnreachable;
            // Taking next out of rest gives a smaller number, whose row is already filled. With
            // rest 6 (melons 1 and 2), trying melon 1 reads row 4 and trying melon 2 reads row 2.
            for (std::size_t next = 0; next < melons_; ++next)
                if (rest >> next & 1u)
                    best =
                        std::min(best, sum(between_[m * melons_ + next],
                                           tours_[std::size_t{rest & ~(std::uint32_t{1} << next)} * melons_ + next]));
            tours_[std::size_t{rest} * melons_ + m] = best;
        }
    }
}

float MelonTour::tour_from(std::size_t first, std::uint32_t rest) const {
    return tours_[std::size_t{rest} * melons_ + first];
}

// Greedy: goes to the nearest remaining melon each time, so the result can be longer than the best
// order. The list is taken by value because it is used up on the way.
float MelonTour::nearest_tour_from(std::size_t first, std::vector<std::uint8_t> rest) const {
    float way = 0;
    std::size_t at = first;
    while (!rest.empty()) {
        auto next = rest.begin();
        for (auto i = rest.begin(); i != rest.end(); ++i)
            if (between_[at * melons_ + *i] < between_[at * melons_ + *next]) next = i;
        way = sum(way, between_[at * melons_ + *next]);
        at = *next;
        rest.erase(next);
    }
    return sum(way, to_exit_[at]);
}

float MelonTour::way_to_next(Integer pos_x, Integer pos_y, const MelonSet& taken) const {
    float best = kUnreachable;
    bool any = false;
    for (std::size_t m = 0; m < melons_; ++m)
        if (!taken.has(m)) {
            // Kept apart from best, so that melons which are all out of reach give kUnreachable
            // and not the way to the exit.
            any = true;
            best = std::min(best, grid_.distance_at(melon_fields_[m], pos_x, pos_y));
        }
    if (any) return best;
    return exit_field_.empty() ? kUnreachable : grid_.distance_at(exit_field_, pos_x, pos_y);
}

float MelonTour::way_left(Integer pos_x, Integer pos_y, const MelonSet& taken) const {
    std::uint32_t left = 0;
    std::vector<std::uint8_t> left_list;
    for (std::size_t m = 0; m < melons_; ++m)
        if (!taken.has(m)) {
            // Bits index the tour table; above the limit a list takes their place, as the mask has
            // only 32 bits.
            if (melons_ <= kMostMelonsOrdered)
                left |= std::uint32_t{1} << m;
            else
                left_list.push_back(static_cast<std::uint8_t>(m));
        }
    if (left == 0 && left_list.empty())
        return exit_field_.empty() ? kUnreachable : grid_.distance_at(exit_field_, pos_x, pos_y);

    float best = kUnreachable;
    if (melons_ <= kMostMelonsOrdered) {
        for (std::size_t m = 0; m < melons_; ++m)
            if (left >> m & 1u)
                best = std::min(best, sum(grid_.distance_at(melon_fields_[m], pos_x, pos_y),
                                          tour_from(m, left & ~(std::uint32_t{1} << m))));
        return best;
    }
    // Too many melons for every order: from each first melon, nearest first, go on by
    // the nearest next one; a first melon farther than the best whole way is no better.
    std::vector<std::pair<float, std::uint8_t>> firsts;
    for (const std::uint8_t m : left_list) firsts.push_back({grid_.distance_at(melon_fields_[m], pos_x, pos_y), m});
    // Pairs sort by distance first, which lets the loop below stop early: legs are never negative,
    // so once a first leg alone reaches the best total, the later ones cannot beat it.
    std::sort(firsts.begin(), firsts.end());
    for (const auto& [to_first, m] : firsts) {
        if (to_first >= best) break;
        std::vector<std::uint8_t> rest = left_list;
        rest.erase(std::find(rest.begin(), rest.end(), m));
        best = std::min(best, sum(to_first, nearest_tour_from(m, std::move(rest))));
    }
    return best;
}

}  // namespace zorblax
