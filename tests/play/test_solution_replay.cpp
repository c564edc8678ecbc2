// Every shipped level must be won by the solution kept for it: all melons, the exit, no
// life lost and butter time to spare. A level with no solution, or a solution that no
// longer wins (the level or the rules changed), fails here.

#include <gtest/gtest.h>

#include <charconv>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <regex>
#include <string>

#include "play/dir_platform.h"
#include "play/input_script.h"
#include "play/sim_run.h"

namespace zorblax {
namespace {

namespace fs = std::filesystem;

// Level numbers of the files named lvlN.txt in `folder`.
std::map<int, fs::path> numbered_files(const fs::path& folder) {
    // Keyed by number, so levels are visited as 2, then 10, where sorting by file name would put
    // lvl10.txt first.
    std::map<int, fs::path> found;
    const std::regex name(R"(lvl([0-9]+)\.txt)");
    // With an error code, a folder that cannot be opened gives an empty map instead of an
    // exception; the test of the solutions then reports that there are no levels.
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        std::smatch m;
        const std::string file = entry.path().filename().string();
        if (entry.is_regular_file() && std::regex_match(file, m, name)) found[std::stoi(m[1])] = entry.path();
    }
    return found;
}

std::string read_all(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The seed from the solution's first line, "# seed S".
std::optional<std::uint64_t> seed_of(const std::string& text) {
    const std::string head = "# seed ";
    // A text shorter than the head also compares as different, so an empty file gives no seed.
    if (text.compare(0, head.size(), head) != 0) return std::nullopt;
    std::uint64_t seed = 0;
    const char* begin = text.data() + head.size();
    const char* end = text.data() + text.size();
    const auto [stop, ec] = std::from_chars(begin, end, seed);
    // The number must fill the rest of the line: "# seed 42" and "# seed 42\r\n" give 42, while "#
    // seed 42x" gives nothing. A minus sign or a number too big for 64 bits is refused by
    // from_chars.
    if (ec != std::errc() || (stop != end && *stop != '\n' && *stop != '\r')) return std::nullopt;
    return seed;
}

// The length of a whole script: runs of 80 and 20 ticks give 100. The replay uses it as its limit,
// so the level must be won before the script runs out.
std::int64_t total_ticks(const InputScript& script) {
    std::int64_t total = 0;
    for (const InputRun& run : script.runs) total += run.ticks;
    return total;
}

TEST(ShippedLevels, EachIsWonByItsSolutionWithNoLifeLostAndButterTimeLeft) {
    const fs::path data = ZORBLAX_DATA_DIR;
    const fs::path solutions = ZORBLAX_SOLUTIONS_DIR;
    const auto levels = numbered_files(data);
    // Without this, a wrong data folder would leave the loop nothing to check and the test would
    // pass.
    ASSERT_FALSE(levels.empty()) << "no level files in " << data;
    const auto solved = numbered_files(solutions);

    for (const auto& [level, level_path] : levels) {
        SCOPED_TRACE("level " + std::to_string(level));
        const auto solution = solved.find(level);
        // A level that cannot be replayed is recorded as a failure and skipped, so that one run
        // reports on all the levels.
        if (solution == solved.end()) {
            ADD_FAILURE() << "no solution " << (solutions / level_path.filename()) << " for " << level_path;
            continue;
        }
        const std::string text = read_all(solution->second);
        const auto seed = seed_of(text);
        if (!seed) {
            ADD_FAILURE() << solution->second << " does not begin with \"# seed S\"";
            continue;
        }
        std::string error;
        const auto script = parse_input_script(text, error);
        if (!script) {
            ADD_FAILURE() << solution->second << ": " << error;
            continue;
        }

        // Made anew for each level, so nothing carries over from the one before. The platform
        // comes first because the game is built on it and must be destroyed before it.
        DirPlatform platform(data);
        Game game(platform, *seed);
        if (!start_headless(game, static_cast<Integer>(level), error)) {
            ADD_FAILURE() << error;
            continue;
        }
        // Read after the level has started and before the first tick, to compare with the lives
        // left at the end.
        const Integer lives = game.form.lives;
        const SimResult result = run_ticks(game, *script, total_ticks(*script), nullptr);
        // Compares names rather than enum values so that a failure prints the outcome in words.
        EXPECT_STREQ(outcome_name(result.outcome), outcome_name(Outcome::Complete))
            << "the solution ends after " << result.ticks << " ticks without finishing the level";
        EXPECT_FALSE(game.form.died_in_level);
        EXPECT_EQ(result.lives, lives);
        EXPECT_GT(game.form.butter_time, 0);
    }
}

// The opposite direction to the test above: a solution left behind after its level was removed or
// renumbered fails here.
TEST(ShippedLevels, NoSolutionIsKeptForALevelThatIsNotShipped) {
    const auto levels = numbered_files(ZORBLAX_DATA_DIR);
    for (const auto& [level, path] : numbered_files(ZORBLAX_SOLUTIONS_DIR))
        EXPECT_TRUE(levels.contains(level)) << path << " solves a level that data/ does not have";
}

}  // namespace
}  // namespace zorblax
