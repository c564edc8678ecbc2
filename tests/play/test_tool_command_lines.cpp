// Every tool's command line, run as a program: the same --help, --version and complaints
// in all of them, whichever parser reads the line.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "built_tools.h"

// Parameters print as the tool's name.
void PrintTo(const BuiltTool& tool, std::ostream* out) { *out << tool.name; }

namespace {

namespace fs = std::filesystem;

struct ToolRun {
    int status = -1;
    std::string out, err;
};

std::string read_all(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The complaint and the usage line, which end what a tool says about a bad command line
// (Qt may warn about its setting up before them).
std::array<std::string, 2> last_two_lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    if (lines.size() < 2) return {text, ""};
    return {lines[lines.size() - 2], lines.back()};
}

// Runs a tool on the offscreen platform (the editor needs one to get past its help) with
// standard output and standard error kept apart.
ToolRun run(const BuiltTool& tool, const std::string& args) {
    // ctest runs the cases as separate processes, at the same time: each its own files
    const fs::path base =
        fs::temp_directory_path() / ("zorblax_cli_" + std::string(tool.name) + "_" + std::to_string(::getpid()));
    const fs::path out = base.string() + ".out", err = base.string() + ".err";
    const std::string command = "QT_QPA_PLATFORM=offscreen " + std::string(tool.path) + " " + args + " </dev/null >" +
                                out.string() + " 2>" + err.string();
    const int status = std::system(command.c_str());
    ToolRun result;
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.out = read_all(out);
    result.err = read_all(err);
    fs::remove(out);
    fs::remove(err);
    return result;
}

std::string lowered(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// A valued option of each tool, to give without its value; none for the tools that have none.
const char* valued_option(const std::string& tool) {
    if (tool == "zorblax-sim") return "--ticks";
    if (tool == "zorblax-solve" || tool == "zorblax-rate" || tool == "zorblax-preview") return "--seed";
    if (tool == "zorblax-difficulty-chart") return "--out";
    return nullptr;
}

class ToolCommandLine : public ::testing::TestWithParam<BuiltTool> {};

TEST_P(ToolCommandLine, HelpPrintsTheUsageOnStandardOutput) {
    const BuiltTool& tool = GetParam();
    const ToolRun r = run(tool, "--help");
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(lowered(r.out).find("usage: "), std::string::npos) << r.out;
    EXPECT_NE(r.out.find(tool.name), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("--version"), std::string::npos) << r.out;
    EXPECT_EQ(r.err, "");
}

TEST_P(ToolCommandLine, VersionPrintsTheNameAndTheProjectsVersion) {
    const BuiltTool& tool = GetParam();
    const ToolRun r = run(tool, "--version");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, std::string(tool.name) + " " + kProjectVersion + "\n");
    EXPECT_EQ(r.err, "");
}

// The complaint names what is wrong, the usage line follows, and the status is 64, worded
// the same in every tool: an unknown option wins over a missing required one, which is
// often what it misspells.
TEST_P(ToolCommandLine, AnUnknownOptionIsNamedTheSameWayInEveryTool) {
    const BuiltTool& tool = GetParam();
    for (const std::string args : {"--bogus", "-q", "--bogus=1"}) {
        const ToolRun r = run(tool, args);
        EXPECT_EQ(r.status, 64) << args;
        const auto lines = last_two_lines(r.err);
        EXPECT_EQ(lines[0], std::string(tool.name) + ": unexpected argument \"" + args + "\"") << args;
        EXPECT_EQ(lines[1].rfind(std::string("usage: ") + tool.name + " ", 0), 0u) << lines[1];
        EXPECT_EQ(r.out, "") << args;
    }
}

// Each tool that has options with values, with one of them.
struct ValuedOption {
    BuiltTool tool;
    const char* option;
};

std::vector<ValuedOption> valued_options() {
    std::vector<ValuedOption> rows;
    for (const BuiltTool& tool : kBuiltTools)
        if (const char* option = valued_option(tool.name)) rows.push_back({tool, option});
    return rows;
}

void PrintTo(const ValuedOption& row, std::ostream* out) { *out << row.tool.name << " " << row.option; }

class ToolMissingValue : public ::testing::TestWithParam<ValuedOption> {};

TEST_P(ToolMissingValue, IsNamedTheSameWayInEveryTool) {
    const auto& [tool, option] = GetParam();
    const ToolRun r = run(tool, option);
    EXPECT_EQ(r.status, 64);
    const auto lines = last_two_lines(r.err);
    EXPECT_EQ(lines[0], std::string(tool.name) + ": " + option + " needs a value after it");
    EXPECT_EQ(lines[1].rfind(std::string("usage: ") + tool.name + " ", 0), 0u) << lines[1];
    EXPECT_EQ(r.out, "");
}

std::string test_name(const char* tool) {
    std::string name;
    for (const char c : std::string(tool)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

// The rater's kinds of player: a name it does not know is refused with the names it
// knows; a profile is read, with --sigma overriding its timing in either order; and a
// route the rater wrote for a profile scores the same under it.
TEST(RateCommandLine, ReadsAProfileAndRefusesAnUnknownOne) {
    const auto rater = std::find_if(std::begin(kBuiltTools), std::end(kBuiltTools),
                                    [](const BuiltTool& t) { return std::string(t.name) == "zorblax-rate"; });
    ASSERT_NE(rater, std::end(kBuiltTools));
    const std::string level = std::string("--level-dir ") + ZORBLAX_DATA_DIR + " --level 2 ";

    const ToolRun unknown = run(*rater, level + "--profile fast");
    EXPECT_EQ(unknown.status, 64);
    const auto lines = last_two_lines(unknown.err);
    EXPECT_EQ(lines[0], "zorblax-rate: no player profile \"fast\": --profile takes skilled or casual");
    EXPECT_EQ(lines[1].rfind("usage: zorblax-rate ", 0), 0u) << lines[1];
    EXPECT_EQ(unknown.out, "");

    const fs::path route = fs::temp_directory_path() / ("zorblax_cli_route_" + std::to_string(::getpid()) + ".txt");
    const ToolRun skilled = run(*rater, level + "--profile skilled --route " + route.string());
    ASSERT_EQ(skilled.status, 0) << skilled.err;
    EXPECT_EQ(skilled.out.rfind("{\"level\": 2, ", 0), 0u) << skilled.out;
    const ToolRun scored = run(*rater, level + "--profile skilled --score-route " + route.string());
    fs::remove(route);
    EXPECT_EQ(scored.status, 0) << scored.err;
    EXPECT_EQ(scored.out, skilled.out);

    const ToolRun sigma_after = run(*rater, level + "--profile skilled --sigma 0");
    const ToolRun sigma_before = run(*rater, level + "--sigma 0 --profile skilled");
    EXPECT_EQ(sigma_after.status, 0) << sigma_after.err;
    EXPECT_EQ(sigma_before.out, sigma_after.out);
    EXPECT_NE(sigma_after.out, skilled.out);
}

INSTANTIATE_TEST_SUITE_P(EveryTool, ToolCommandLine, ::testing::ValuesIn(kBuiltTools),
                         [](const ::testing::TestParamInfo<BuiltTool>& p) { return test_name(p.param.name); });
INSTANTIATE_TEST_SUITE_P(EveryToolWithValues, ToolMissingValue, ::testing::ValuesIn(valued_options()),
                         [](const ::testing::TestParamInfo<ValuedOption>& p) { return test_name(p.param.tool.name); });

}  // namespace
