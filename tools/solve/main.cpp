// zorblax-solve: finds keys that win a level, and prints them as an input script that
// zorblax-sim plays back.

#include <iostream>
#include <string>
#include <string_view>

#include "play/command_line.h"
#include "play/dir_platform.h"
#include "play/input_script.h"
#include "solve/search.h"
#include "solve/solver.h"

namespace {

constexpr int kExitGaveUp = 1;
constexpr int kExitUsage = 64;

constexpr const char* kUsage =
    "usage: zorblax-solve --level-dir DIR --level N [--seed S] [--time-limit SECONDS]"
    " [--state-limit N] [--verbose]\n";

int usage(const std::string& problem) {
    std::cerr << "zorblax-solve: " << problem << "\n" << kUsage;
    return kExitUsage;
}

void help(const zorblax::SolverOptions& defaults) {
    constexpr std::size_t kMegabyte = std::size_t{1} << 20;
    std::cout << kUsage << "\n"
              << "Searches for keys that win level N of DIR and prints them as an input script.\n\n"
              << "  --seed S           the guards' random generator (default " << defaults.seed << ")\n"
              << "  --time-limit SECONDS\n"
              << "                     the whole run, preparing included, ends within half a second\n"
              << "                     of this (default " << defaults.time_limit << ")\n"
              << "  --state-limit N    states kept at once by all searches together (default " << defaults.state_limit
              << ")\n"
              << "  --verbose          progress of each search on standard error\n\n"
              << "Memory: each state kept takes about " << zorblax::kBytesPerState << " bytes (about "
              << defaults.state_limit * zorblax::kBytesPerState / kMegabyte << " MB at the default state limit);\n"
              << "the way maps take at most " << zorblax::kWayMapBytes / kMegabyte
              << " MB and the record of the guards at most " << zorblax::kWorldRecordBytes / kMegabyte << " MB.\n";
}

}  // namespace

int main(int argc, char** argv) {
    using namespace zorblax;
    std::string level_dir;
    std::int16_t level = 0;
    bool have_level = false, verbose = false;
    SolverOptions options;

    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool has_value = i + 1 < argc;
        if (const auto missing =
                missing_value(arg, has_value, {"--level-dir", "--level", "--seed", "--time-limit", "--state-limit"});
            !missing.empty())
            return usage(missing);
        if (arg == "--help" || arg == "-h") {
            help(SolverOptions{});
            return 0;
        } else if (arg == "--verbose") {
            verbose = true;
        } else if (arg == "--level-dir" && has_value) {
            level_dir = argv[++i];
        } else if (arg == "--level" && has_value) {
            if (!parse_whole(argv[++i], level)) return usage("--level takes a whole number from -32768 to 32767");
            have_level = true;
        } else if (arg == "--seed" && has_value) {
            if (!parse_whole(argv[++i], options.seed)) return usage("--seed takes a whole number of 0 or more");
        } else if (arg == "--time-limit" && has_value) {
            if (!parse_whole(argv[++i], options.time_limit) || !(options.time_limit > 0))
                return usage("--time-limit takes a number of seconds above 0");
        } else if (arg == "--state-limit" && has_value) {
            if (!parse_whole(argv[++i], options.state_limit) || options.state_limit == 0)
                return usage("--state-limit takes a whole number above 0");
        } else {
            return usage(unexpected_argument(arg));
        }
    }
    if (level_dir.empty() || !have_level) return usage("--level-dir and --level are needed");
    if (verbose) options.log = &std::cerr;

    DirPlatform platform(level_dir);
    const SolveResult result = solve_level(platform, level, options);
    if (result.outcome != SolveOutcome::Solved) {
        std::cerr << "zorblax-solve: level " << level << ": gave up: " << result.why << "\n";
        return kExitGaveUp;
    }
    std::cout << "# seed " << options.seed << "\n";
    write_input_script(std::cout, result.runs);
    if (verbose)
        std::cerr << "level " << level << ": solved in " << result.ticks << " ticks, " << result.states << " states, "
                  << result.seconds << " s\n";
    return 0;
}
