// The solver's limits hold on the largest and oddest levels the reader takes: it stops
// within half a second of its time limit, set-up included, and its way maps stay within
// their memory.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <sstream>
#include <variant>

#include "level/level_file.h"
#include "play/memory_platform.h"
#include "play/sim_run.h"
#include "solve/search.h"
#include "solve/solver.h"

namespace zorblax {
namespace {

constexpr Integer kLevel = 2;            // a level without a difficulty banner
constexpr double kTimeLimit = 1;         // seconds
constexpr double kAllowedOverrun = 0.5;  // seconds past the limit
constexpr int kMostMelons = 128;         // the most the solver takes on

struct Box {
    int left, top, width, height;
    bool guard = false;
};

// A level file: the start, boxes (box 0 the exit), melons (left, top).
std::string level_text(int start_x, int start_y, const std::vector<Box>& boxes,
                       const std::vector<std::pair<int, int>>& melons) {
    std::ostringstream out;
    out << start_x << ';' << start_y << ';' << boxes.size() << ';';
    for (const Box& b : boxes) out << b.left << ';' << b.top << ';' << b.width << ';' << b.height << ';';
    out << melons.size() << ';';
    for (const auto& [left, top] : melons) out << left << ';' << top << ';';
    for (const Box& b : boxes) out << (b.guard ? ";true;" : ";;");
    return out.str();
}

// Floors across the world, the exit in a far corner, and 128 melons over all of it.
std::string spread_melons() {
    std::vector<std::pair<int, int>> melons;
    for (int i = 0; i < kMostMelons; ++i) melons.push_back({-24000 + i % 16 * 3000, -24000 + i / 16 * 3000});
    return level_text(0, 0, {{24000, 24000, 500, 500}, {-24000, 1000, 30000, 200}, {6000, 1000, 18000, 200}}, melons);
}

// The same floors with 128 melons packed together by the start.
std::string packed_melons() {
    std::vector<std::pair<int, int>> melons;
    for (int i = 0; i < kMostMelons; ++i) melons.push_back({100 + i % 16 * 300, 100 + i / 16 * 100});
    return level_text(0, 0, {{24000, 24000, 500, 500}, {-24000, 1000, 30000, 200}, {6000, 1000, 18000, 200}}, melons);
}

// Boxes made by `next` (given how many there are) after `first`, as many as fit in a file.
std::vector<Box> boxes_that_fit(Box first, const std::function<Box(int)>& next, std::size_t room) {
    std::vector<Box> boxes{first};
    std::size_t size = 0;
    for (;;) {
        const Box b = next(static_cast<int>(boxes.size()));
        size += level_text(0, 0, {b}, {}).size();
        if (size > room) return boxes;
        boxes.push_back(b);
    }
}

constexpr std::size_t kRoomForBoxes = kLevelFileLimit - 100;  // bytes, leaving room for the rest

// As many guarded ledges as fit in a file, over the whole world.
std::string many_guards() {
    const auto boxes = boxes_that_fit(
        {24000, 24000, 500, 500},
        [](int i) {
            return Box{-24000 + i % 50 * 960, -20000 + i / 50 * 1300, 900, 100, true};
        },
        kRoomForBoxes);
    return level_text(0, -21000, boxes, {});
}

// As many boxes as fit, each covering most of the world.
std::string huge_boxes() {
    const auto boxes = boxes_that_fit(
        {24000, 24000, 500, 500},
        [](int i) {
            return Box{-24000, -24000, 32000 + i % 700, 32000};
        },
        kRoomForBoxes);
    return level_text(0, -25000, boxes, {{0, 0}});
}

struct LimitCase {
    const char* name;
    std::function<std::string()> level;
};

void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.name; }

class SolverKeepsItsTimeLimit : public ::testing::TestWithParam<LimitCase> {};

TEST_P(SolverKeepsItsTimeLimit, SetUpIncluded) {
    MemoryPlatform platform;
    const std::string text = GetParam().level();
    ASSERT_LT(text.size(), kLevelFileLimit);
    ASSERT_TRUE(std::holds_alternative<LevelData>(parse_level(text)));
    platform.files["lvl2.txt"] = text;
    SolverOptions options;
    options.time_limit = kTimeLimit;

    const auto began = std::chrono::steady_clock::now();
    const SolveResult result = solve_level(platform, kLevel, options);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    EXPECT_LE(seconds, kTimeLimit + kAllowedOverrun) << outcome_text(result.outcome) << ": " << result.why;
    EXPECT_NE(result.outcome, SolveOutcome::Unplayable) << result.why;
}

INSTANTIATE_TEST_SUITE_P(LargestLevels, SolverKeepsItsTimeLimit,
                         ::testing::Values(LimitCase{"spread_melons", spread_melons},
                                           LimitCase{"packed_melons", packed_melons},
                                           LimitCase{"many_guards", many_guards}, LimitCase{"huge_boxes", huge_boxes}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(SolverMemory, WayMapsOfTheLargestLevelFitTheirMemory) {
    MemoryPlatform platform;
    platform.files["lvl2.txt"] = spread_melons();
    Game start(platform, 1);
    std::string error;
    ASSERT_TRUE(start_headless(start, kLevel, error)) << error;
    // a deadline already passed: the grid is laid out, but no map is worked out
    const SearchLevel level(start, Deadline(Deadline::Clock::now()));
    EXPECT_FALSE(level.prepared);
    const std::size_t maps = kMostMelons + 1;
    EXPECT_LE(level.grid.samples() * maps * sizeof(float), kWayMapBytes);
    EXPECT_GT(level.grid.samples() * maps * sizeof(float), kWayMapBytes / 2);  // not coarser than it need be
}

}  // namespace
}  // namespace zorblax
