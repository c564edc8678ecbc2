// The headless runner, run as a program: the interface the solver, replays and tools use.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <regex>
#include <sstream>

#include "play/sim_run.h"

namespace {

namespace fs = std::filesystem;

// What a command left behind: its exit status, or -1 when the shell could not be started or did
// not exit normally, and its output split into lines, standard error mixed in with standard
// output.
struct SimRun {
    int status = -1;
    std::vector<std::string> lines;
};

// Runs a shell command line in which SIM stands for the runner.
SimRun run_shell(std::string command) {
    SimRun result;
    const std::string path = ZORBLAX_SIM_PATH;
    // The search goes on after the inserted path, so a path that itself contains SIM is not
    // replaced again without end. Any other SIM in the command is replaced too, so file names and
    // folders used in it must not contain those letters in capitals.
    for (std::size_t at = 0; (at = command.find("SIM", at)) != std::string::npos; at += path.size())
        command.replace(at, 3, path);
    // The braces make the redirection cover the whole command. In "a | b 2>&1" it would apply to b
    // alone, and complaints from a would miss the pipe.
    command = "{ " + command + "; } 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    std::string output;
    std::array<char, 4096> buffer{};
    while (const std::size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) output.append(buffer.data(), n);
    // Called after the loop has read to the end of the output: closing the pipe earlier could stop
    // a command that is still writing. The result is a wait status, from which the exit code has
    // to be taken.
    const int status = pclose(pipe);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::istringstream in(output);
    // The newline at the end of the output adds no empty line, so a run that prints one line gives
    // exactly one element.
    for (std::string line; std::getline(in, line);) result.lines.push_back(line);
    return result;
}

SimRun run(const std::string& args) { return run_shell("SIM " + args); }

// Gives each test a folder with a small level 4 and a script that wins it; tests add further
// levels and scripts there, and the folder goes when the test ends.
struct SimTest : ::testing::Test {
    // one folder per test: ctest runs them side by side
    fs::path dir = fs::temp_directory_path() /
                   (std::string("zorblax_sim_") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override {
        fs::create_directories(dir);
        // start on a floor, a melon on the way, the exit at the far end, a guard far off
        std::ofstream(dir / "lvl4.txt") << "1000;2400;3;5000;2900;615;135;0;3000;6000;200;"
                                           "9000;1000;2000;135;1;3000;2700;x;false;x;false;x;true;";
        // The comment and the empty line are part of the test: the script reader has to pass over
        // both to reach the one run, R for 80 ticks.
        std::ofstream(dir / "run.txt") << "# run right: the melon lies on the way, the exit at the end\n\n80 R\n";
    }
    void TearDown() override { fs::remove_all(dir); }
    // The seed is fixed so that results can be compared exactly. Tests add their own options after
    // these.
    std::string level_args() const { return "--level-dir " + dir.string() + " --level 4 --seed 3"; }
};

TEST_F(SimTest, AScriptPlaysTheLevelToTheEndWithATraceLineAfterEveryTick) {
    const SimRun r = run(level_args() + " --inputs " + (dir / "run.txt").string() + " --trace");
    ASSERT_EQ(r.status, 0);
    ASSERT_GE(r.lines.size(), 3u);
    // Fixes the names, order and kinds of all fields in a trace line. It asks for exactly one
    // melon and three guards, as level 4 has, so a change to those counts in the fixture needs one
    // here. The first group is the tick.
    const std::regex line(
        R"(\{"tick": (\d+), "pos_x": -?\d+, "pos_y": -?\d+, "speed_x": -?\d+, "speed_y": -?\d+, )"
        R"("on_ground": (true|false), "wall_left": (true|false), "wall_right": (true|false), "lives": -?\d+, )"
        R"("butter_time": \d+, "bar_tick": \d+, "bt_height": [0-9.e+-]+, "points": \d+, "melons_got": \d+, )"
        R"("died_in_level": (true|false), "complete": (true|false), "melons": \[(true|false)\], )"
        R"("guards": \[(\{"left": [0-9.e+-]+, "top": [0-9.e+-]+, "right": (true|false), "visible": (true|false)\}(, )?){3}\]\})");
    // Leaves out the last line, which is the result. Ticks must count up from 0 without a gap, so
    // each equals its line's index.
    for (std::size_t i = 0; i + 1 < r.lines.size(); ++i) {
        std::smatch m;
        // An assertion, not an expectation: without a match m[1] would be empty and std::stoul
        // would throw.
        ASSERT_TRUE(std::regex_match(r.lines[i], m, line)) << r.lines[i];
        EXPECT_EQ(std::stoul(m[1]), i);
    }
    // The last trace line, just before the result. The check for at least 3 lines above keeps this
    // index in range.
    EXPECT_NE(r.lines[r.lines.size() - 2].find("\"complete\": true"), std::string::npos);
    // The delimiter "re" is needed because the pattern contains )" after the code's group, which
    // would end a plain raw string there.
    const std::regex result(
        R"re(\{"result": "complete", "ticks": (\d+), "points": (\d+), "lives": 3, "code": "([0-9A-Za-z]+)"\})re");
    std::smatch m;
    ASSERT_TRUE(std::regex_match(r.lines.back(), m, result)) << r.lines.back();
    // With 82 lines, 81 are trace lines for ticks 0 to 80, and the result must then say 80.
    EXPECT_EQ(std::stoul(m[1]), r.lines.size() - 2);
    EXPECT_GT(std::stoi(m[2]), 1);  // the melon and the bonuses
    // the code shown for the next level: its characters add up to 5 x 111
    const std::string code = m[3];
    EXPECT_EQ(std::accumulate(code.begin(), code.end(), 0), 555) << code;
}

TEST_F(SimTest, OutcomesAndExitStatuses) {
    // No script is given, so nothing is pressed for 50 ticks. Status 0 says that the game was run,
    // not that the level was won: a timeout and the game over below both give it.
    const SimRun idle = run(level_args() + " --ticks 50");
    EXPECT_EQ(idle.status, 0);
    EXPECT_EQ(idle.lines.back(), R"({"result": "timeout", "ticks": 50, "points": 0, "lives": 3, "code": null})");

    std::ofstream(dir / "lvl5.txt") << "0;0;1;5000;5000;100;100;0;x;false;";  // nothing to stand on
    const SimRun fall = run("--level-dir " + dir.string() + " --level 5");
    EXPECT_EQ(fall.status, 0);
    EXPECT_NE(fall.lines.back().find(R"("result": "game_over")"), std::string::npos);
    EXPECT_NE(fall.lines.back().find(R"("code": null})"), std::string::npos);

    const SimRun missing = run("--level-dir " + dir.string() + " --level 6");
    // A level file that cannot be found has its own status, 2, apart from the 64 for a bad command
    // line.
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.lines[0].find("lvl6.txt"), std::string::npos);

    // In turn: no arguments, no level folder, a level that is not a number, an unknown option and
    // a negative tick count.
    for (const std::string bad : {"", "--level 4", "--level-dir x --level abc", "--level-dir x --level 4 --bogus",
                                  "--level-dir x --level 4 --ticks -1"}) {
        const SimRun r = run(bad);
        EXPECT_EQ(r.status, 64) << bad;
        EXPECT_NE(r.lines.back().find("usage: zorblax-sim"), std::string::npos) << bad;
    }
    // X is not a key the script may name. A bad script counts as bad usage, so the status is 64
    // here as well.
    std::ofstream(dir / "bad.txt") << "10 X\n";
    EXPECT_EQ(run(level_args() + " --inputs " + (dir / "bad.txt").string()).status, 64);
}

// Each bad command line gets a message that says what is wrong with it, and status 64.
TEST_F(SimTest, BadArgumentsAndInputsAreNamedPlainly) {
    // A count of 100000 digits: the message must quote just its beginning, or it would fill the
    // screen.
    const std::string long_line = std::string(100000, '7') + " R\n";
    std::ofstream(dir / "long.txt") << long_line;
    // Written in binary so that the quote, the carriage return and byte 1 reach the runner
    // unchanged; the message must show them as \", \r and \x01.
    std::ofstream(dir / "odd.txt", std::ios::binary) << "10 R\"\r\x01\n";
    std::ofstream(dir / "negative.txt") << "-1 R\n";
    const std::string inputs = level_args() + " --inputs ";
    // Each pair holds the arguments and a piece of the expected first line. In the case with
    // printf, the shell makes real control bytes, which the message must show escaped.
    const std::pair<std::string, std::string> cases[] = {
        {inputs + dir.string(),
         "cannot read the inputs file \"" + dir.string() + "\": it is missing or not a plain file"},
        {inputs + "''", "--inputs needs a file name"},
        {inputs + (dir / "absent.txt").string(), "it is missing or not a plain file"},
        {level_args() + " --ticks", "--ticks needs a value after it"},
        {level_args() + " --inputs", "--inputs needs a value after it"},
        {"--level 4 --level-dir", "--level-dir needs a value after it"},
        {level_args() + " \"$(printf 'a\\r\\001\"b')\"", "unexpected argument \"a\\r\\x01\\\"b\""},
        {inputs + (dir / "long.txt").string(),
         "line 1: the tick count \"7777777777777777777777777777777777777777\"... is not"},
        {inputs + (dir / "odd.txt").string(), "line 1: the keys \"R\\\"\\r\\x01\" should be"},
        // a count below 0 would run backwards through the script
        {inputs + (dir / "negative.txt").string(), "line 1: the tick count \"-1\" is not a whole number of 0 or more"},
    };
    for (const auto& [args, expected] : cases) {
        const SimRun r = run(args);
        EXPECT_EQ(r.status, 64) << args;
        ASSERT_FALSE(r.lines.empty()) << args;
        // Searches for a piece, since the line also has text around it, such as the program's
        // name.
        EXPECT_NE(r.lines[0].find(expected), std::string::npos)
            << args << "\n  expected: " << expected << "\n  gave: " << r.lines[0];
        // Keeps the message short even for the script with 100000 digits.
        EXPECT_LT(r.lines[0].size(), 300u) << args;
    }
}

// "-" (or /dev/stdin) reads the script from standard input, a FIFO is read like a file:
// one tool's output can be piped into another.
TEST_F(SimTest, AScriptIsReadFromAPipeOrAFifo) {
    const std::string level1 = "--level-dir " ZORBLAX_DATA_DIR " --level 1 --seed 1";
    const std::string script = ZORBLAX_SOLUTIONS_DIR "/lvl1.txt";
    const std::string fifo = (dir / "fifo").string();
    // The FIFO case runs cat in the background, because its opening for writing waits until the
    // runner opens the other end.
    for (const std::string& command : {
             "cat " + script + " | SIM " + level1 + " --inputs -",
             "SIM " + level1 + " --inputs - < " + script,
             "cat " + script + " | SIM " + level1 + " --inputs /dev/stdin",
             "mkfifo " + fifo + " && { cat " + script + " > " + fifo + " & SIM " + level1 + " --inputs " + fifo + "; }",
         }) {
        const SimRun r = run_shell(command);
        EXPECT_EQ(r.status, 0) << command;
        // Without --trace a won game prints its result and nothing else; a warning on standard
        // error would also show up here as a second line.
        ASSERT_EQ(r.lines.size(), 1u) << command;
        EXPECT_NE(r.lines[0].find(R"("result": "complete")"), std::string::npos) << command << "\n" << r.lines[0];
        // Just the last command makes the FIFO; for the others there is nothing to remove, which
        // is no error.
        fs::remove(fifo);
    }
}

// A pipe that never ends is refused once it passes the limit, instead of filling memory.
TEST_F(SimTest, AnEndlessPipeIsRefusedPastTheLimit) {
    // A pipeline's status is that of its last command, here the runner. yes ends once nobody reads
    // its output.
    const SimRun r = run_shell("yes '1 R' | SIM " + level_args() + " --inputs -");
    EXPECT_EQ(r.status, 64);
    ASSERT_FALSE(r.lines.empty());
    // 16777216 bytes is 16 x 1024 x 1024, and the name is quoted as it was given, "-".
    EXPECT_EQ(r.lines[0], "zorblax-sim: cannot read the inputs file \"-\": it is longer than 16777216 bytes");
}

TEST_F(SimTest, APlusSignIsAllowedBeforeAWholeNumber) {
    std::ofstream(dir / "plus.txt") << "+80 R\n";
    // Both numbers carry a plus sign. The limit of 5 ticks ends the game long before the script's
    // 80 are used up, hence the timeout at 5.
    const SimRun r = run(level_args() + " --ticks +5 --inputs " + (dir / "plus.txt").string());
    EXPECT_EQ(r.status, 0);
    ASSERT_FALSE(r.lines.empty());
    EXPECT_EQ(r.lines.back(), R"({"result": "timeout", "ticks": 5, "points": 0, "lives": 3, "code": null})");
}

TEST_F(SimTest, TheSameSeedGivesTheSameGame) {
    std::ofstream(dir / "lvl7.txt") << "1000;2400;2;5000;2900;615;135;0;3000;6000;200;0;x;true;x;true;";
    const std::string args = "--level-dir " + dir.string() + " --level 7 --seed 42 --ticks 300 --trace";
    // Compares the whole trace of two separate runs, so a difference in a single tick fails even
    // if both end alike.
    EXPECT_EQ(run(args).lines, run(args).lines);
}

// Whatever bytes the code box was given come out as one valid JSON string.
TEST(SimResultLine, TheCodeIsEscapedForJson) {
    zorblax::SimResult r;
    r.outcome = zorblax::Outcome::Complete;
    r.ticks = 9;
    r.points = 12;
    r.lives = 2;
    r.code = std::string("a\"b\\c\x01\x7f") + static_cast<char>(0xe9);
    std::ostringstream out;
    zorblax::write_result_line(out, r);
    EXPECT_EQ(out.str(),
              R"({"result": "complete", "ticks": 9, "points": 12, "lives": 2, "code": "a\"b\\c\u0001\u007f\u00e9"})"
              "\n");
}

}  // namespace
