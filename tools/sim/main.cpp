// zorblax-sim: plays one level without a window and reports how it went.

#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "cli/tool_command_line.h"
#include "level/quoted_text.h"
#include "play/dir_platform.h"
#include "play/input_file.h"
#include "play/input_script.h"
#include "play/sim_run.h"
#include "play/whole_number.h"

namespace {

constexpr int kExitBadLevel = 2;
// At 64 ticks to the second this is 10000 / 64 = 156.25 seconds of play.
constexpr std::int64_t kDefaultTicks = 10000;
constexpr std::size_t kShownPathLimit = 200;  // characters of a file name quoted back

}  // namespace

// Checks the arguments and the input script before any level is loaded, then starts the game and
// plays it for at most the given ticks.
int main(int argc, char** argv) {
    using namespace zorblax;
    std::string level_dir, inputs_path;
    bool trace = false;
    Integer level = 0;
    // Empty means that no seed was given; a plain number could not tell that from --seed 0, which
    // is a seed like others.
    std::optional<std::uint64_t> seed;
    std::int64_t ticks = kDefaultTicks;

    cli::ToolCommandLine command_line(
        "zorblax-sim", "--level-dir DIR --level N [--seed S] [--ticks T] [--inputs FILE] [--trace]",
        "Plays level N of DIR without a window, holding the keys of an input script, and prints how it went "
        "as one JSON line.");
    CLI::App& app = command_line.app();
    command_line
        .add_value("--level-dir", level_dir, cli::read_name, "--level-dir needs a folder name",
                   "the folder that holds the level files and pictures")
        ->required()
        ->type_name("DIR");
    command_line
        .add_value("--level", level, parse_whole<Integer>, "--level takes a whole number from -32768 to 32767",
                   "the level to play")
        ->required()
        ->type_name("N");
    command_line
        .add_value(
            "--seed", seed,
            [](std::string_view text, std::optional<std::uint64_t>& value) {
                // The number goes into a local first, so the optional is filled only when the
                // whole text was accepted.
                std::uint64_t s = 0;
                if (!parse_whole(text, s)) return false;
                value = s;
                return true;
            },
            "--seed takes a whole number of 0 or more",
            "the guards' random turns, so that a run can be repeated (default: from the clock)")
        ->type_name("S");
    command_line
        .add_value(
            "--ticks", ticks,
            [](std::string_view text, std::int64_t& value) { return parse_whole(text, value) && value >= 0; },
            "--ticks takes a whole number of 0 or more",
            "stop after this many ticks, 64 to the second (default " + std::to_string(kDefaultTicks) + ")")
        ->type_name("T");
    command_line
        .add_value("--inputs", inputs_path, cli::read_name, "--inputs needs a file name",
                   "the input script: lines \"COUNT KEYS\", KEYS some of L, R, U or - for none; - reads standard input")
        ->type_name("FILE");
    app.add_flag("--trace", trace, "also print one JSON line per tick");
    if (const auto done = command_line.parse(argc, argv)) return *done;

    InputScript inputs;
    // Without --inputs the script stays as it was default-constructed and is passed to the run
    // like that.
    if (!inputs_path.empty()) {
        // The name is quoted and cut to the limit once, for both messages below. A file that
        // cannot be read or parsed ends through usage_error, apart from the exit code for a level
        // that does not start.
        const std::string shown = quoted_text(inputs_path, kShownPathLimit);
        const InputFile file = read_input_file(inputs_path);
        if (file.status != InputFile::Status::Ok)
            return command_line.usage_error("cannot read the inputs file " + shown + ": " + input_file_problem(file));
        std::string error;
        auto parsed = parse_input_script(file.text, error);
        if (!parsed) return command_line.usage_error("inputs file " + shown + ", " + error);
        inputs = std::move(*parsed);
    }

    DirPlatform platform(level_dir);
    // Either branch builds the Game directly in place, so the type need not be copyable for this.
    // Without a seed the run cannot be repeated on purpose.
    Game game = seed ? Game(platform, *seed) : Game(platform);
    std::string error;
    if (!start_headless(game, level, error)) {
        std::cerr << error << "\n";
        return kExitBadLevel;
    }
    // Speeds up the output, which can be a line for each tick. From here on, text written through
    // C's stdio would no longer keep its order with std::cout.
    std::ios::sync_with_stdio(false);
    // A null stream means no trace. With --trace the tick lines and the result share standard
    // output, and the result is the last line.
    const SimResult result = run_ticks(game, inputs, ticks, trace ? &std::cout : nullptr);
    write_result_line(std::cout, result);
    // The exit code says that the run took place, not that the level was won; a loss also returns
    // 0, and the outcome is in the JSON line.
    return 0;
}
