// What no way from the start reaches: the melons and the exit that the editor names as
// cut off, and the melons a solver that gives up never took.

#include <gtest/gtest.h>

#include "play/memory_platform.h"
#include "play/sim_run.h"
#include "solve/reachability.h"
#include "solve/solver.h"

namespace zorblax {
namespace {

struct ReachCase {
    const char* name;
    const char* level;  // a floor 8000 twips wide with the start on its left end
    std::vector<int> melons;
    bool exit;
};

// Melons on the floor are reached; one 20000 twips up in the air is not, and neither is
// an exit put there.
const ReachCase kCases[] = {
    {"everything on the floor", "1000;2400;2;6000;2700;300;300;0;3000;8000;300;1;3000;2700;x;false;x;false;", {}, false},
    {"a melon in the air",
     "1000;2400;2;6000;2700;300;300;0;3000;8000;300;3;3000;2700;3000;-20000;4500;2700;x;false;x;false;",
     {2},
     false},
    {"the exit in the air", "1000;2400;2;6000;-20000;300;300;0;3000;8000;300;1;3000;2700;x;false;x;false;", {}, true},
};

void PrintTo(const ReachCase& c, std::ostream* os) { *os << c.name; }

class Reachability : public testing::TestWithParam<ReachCase> {};

TEST_P(Reachability, NamesWhatTheStartCannotReach) {
    const ReachCase& c = GetParam();
    MemoryPlatform platform;
    platform.files["lvl2.txt"] = c.level;
    Game game(platform, 1);
    std::string error;
    ASSERT_TRUE(start_headless(game, 2, error)) << error;
    const Unreached found = unreached_from_start(game.form);
    EXPECT_TRUE(found.finished);
    EXPECT_EQ(found.melons, c.melons);
    EXPECT_EQ(found.exit, c.exit);
}

INSTANTIATE_TEST_SUITE_P(Levels, Reachability, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<ReachCase>& info) {
                             std::string name = info.param.name;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

TEST(Reachability, ASolverThatGivesUpNamesTheMelonsItNeverTook) {
    MemoryPlatform platform;
    platform.files["lvl2.txt"] = kCases[1].level;
    SolverOptions options;
    options.time_limit = 2;  // seconds: the melon in the air is never taken
    const SolveResult result = solve_level(platform, 2, options);
    ASSERT_NE(result.outcome, SolveOutcome::Solved);
    EXPECT_EQ(result.melons_never_taken, std::vector<int>{2});
}

}  // namespace
}  // namespace zorblax
