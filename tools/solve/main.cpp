// zorblax-solve: finds keys that win a level, and prints them as an input script that
// zorblax-sim plays back.

#include <iostream>
#include <sstream>
#include <string>
#include <string_view>

#include "cli/tool_command_line.h"
#include "play/dir_platform.h"
#include "play/input_script.h"
#include "play/whole_number.h"
#include "solve/search.h"
#include "solve/solver.h"

namespace {

constexpr int kExitGaveUp = 1;

// What the limits cost, for the help.
std::string memory_note(const zorblax::SolverOptions& defaults) {
    // A megabyte here is 1048576 bytes. The state limit is multiplied before the division, because
    // in whole numbers a state of a few bytes divided by a megabyte would come to 0.
    constexpr std::size_t kMegabyte = std::size_t{1} << 20;
    std::ostringstream out;
    out << "Memory: each state kept takes about " << zorblax::kBytesPerState << " bytes (about "
        << defaults.state_limit * zorblax::kBytesPerState / kMegabyte << " MB at the default state limit);\n"
        << "the way maps take at most " << zorblax::kWayMapBytes / kMegabyte
        << " MB and the record of the guards at most " << zorblax::kWorldRecordBytes / kMegabyte << " MB.";
    return out.str();
}

}  // namespace

// Runs one search within the given limits and prints either a complete script on standard output
// or a reason on standard error, never a partial script.
int main(int argc, char** argv) {
    using namespace zorblax;
    std::string level_dir;
    std::int16_t level = 0;
    bool verbose = false;
    SolverOptions options;
    // The parser writes into options; this second copy keeps the figures that the help texts and
    // the memory note quote.
    const SolverOptions defaults;

    cli::ToolCommandLine command_line(
        "zorblax-solve", "--level-dir DIR --level N [--seed S] [--time-limit SECONDS] [--state-limit N] [--verbose]",
        "Searches for keys that win level N of DIR and prints them as an input script.");
    command_line
        .add_value("--level-dir", level_dir, cli::read_name, "--level-dir needs a folder name",
                   "the folder that holds the level files")
        ->required()
        ->type_name("DIR");
    command_line
        .add_value("--level", level, parse_whole<std::int16_t>, "--level takes a whole number from -32768 to 32767",
                   "the level to solve")
        ->required()
        ->type_name("N");
    command_line
        .add_value("--seed", options.seed, parse_whole<std::uint64_t>, "--seed takes a whole number of 0 or more",
                   "the guards' random generator (default " + std::to_string(defaults.seed) + ")")
        ->type_name("S");
    std::ostringstream time_help;
    time_help << "the whole run, preparing included, ends within half a second of this (default " << defaults.time_limit
              << ")";
    // Zero is refused, as is a NaN, which is not above 0 either.
    command_line
        .add_value(
            "--time-limit", options.time_limit,
            [](std::string_view text, double& value) { return parse_whole(text, value) && value > 0; },
            "--time-limit takes a number of seconds above 0", time_help.str())
        ->type_name("SECONDS");
    // One limit for the searches together, not one for each, so it bounds the memory that the
    // footer's estimate speaks of.
    command_line
        .add_value(
            "--state-limit", options.state_limit,
            [](std::string_view text, std::size_t& value) { return parse_whole(text, value) && value > 0; },
            "--state-limit takes a whole number above 0",
            "states kept at once by all searches together (default " + std::to_string(defaults.state_limit) + ")")
        ->type_name("N");
    command_line.app().add_flag("--verbose", verbose, "progress of each search on standard error");
    // Has to be set before parse, where a request for help is answered. It is worked out from the
    // defaults, so a --state-limit on the same command line does not change the figure shown.
    command_line.app().footer(memory_note(defaults));
    if (const auto done = command_line.parse(argc, argv)) return *done;
    // Progress goes to standard error so that standard output can be redirected straight into a
    // script file.
    if (verbose) options.log = &std::cerr;

    DirPlatform platform(level_dir);
    const SolveResult result = solve_level(platform, level, options);
    // The runs are used only past this test; a search that gave up leaves standard output empty,
    // without even the seed line.
    if (result.outcome != SolveOutcome::Solved) {
        std::cerr << "zorblax-solve: level " << level << ": gave up: " << result.why << "\n";
        return kExitGaveUp;
    }
    // The keys win against the guards' turns drawn from this seed, and other draws may defeat
    // them. The main function of zorblax-sim seeds its game from its own --seed option, so the
    // number on this line has to be given there to repeat the win.
    std::cout << "# seed " << options.seed << "\n";
    write_input_script(std::cout, result.runs);
    if (verbose)
        std::cerr << "level " << level << ": solved in " << result.ticks << " ticks, " << result.states << " states, "
                  << result.seconds << " s\n";
    return 0;
}
