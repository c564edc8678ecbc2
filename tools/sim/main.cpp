// zorblax-sim: plays one level without a window and reports how it went.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>

#include "level/quoted_text.h"
#include "play/command_line.h"
#include "play/dir_platform.h"
#include "play/input_script.h"
#include "play/sim_run.h"

namespace {

constexpr int kExitBadLevel = 2;
constexpr int kExitUsage = 64;
constexpr std::int64_t kDefaultTicks = 10000;
constexpr std::size_t kShownPathLimit = 200;  // characters of a file name quoted back

int usage(const std::string& problem) {
    std::cerr << "zorblax-sim: " << problem << "\n"
              << "usage: zorblax-sim --level-dir DIR --level N [--seed S] [--ticks T] [--inputs FILE] [--trace]\n";
    return kExitUsage;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace zorblax;
    std::string level_dir, inputs_path;
    bool have_level = false, have_inputs = false, trace = false;
    Integer level = 0;
    std::optional<std::uint64_t> seed;
    std::int64_t ticks = kDefaultTicks;

    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool has_value = i + 1 < argc;
        if (const auto missing =
                missing_value(arg, has_value, {"--level-dir", "--level", "--seed", "--ticks", "--inputs"});
            !missing.empty())
            return usage(missing);
        if (arg == "--trace") {
            trace = true;
        } else if (arg == "--level-dir" && has_value) {
            level_dir = argv[++i];
        } else if (arg == "--inputs" && has_value) {
            inputs_path = argv[++i];
            have_inputs = true;
        } else if (arg == "--level" && has_value) {
            if (!parse_whole(argv[++i], level)) return usage("--level takes a whole number from -32768 to 32767");
            have_level = true;
        } else if (arg == "--seed" && has_value) {
            std::uint64_t s = 0;
            if (!parse_whole(argv[++i], s)) return usage("--seed takes a whole number of 0 or more");
            seed = s;
        } else if (arg == "--ticks" && has_value) {
            if (!parse_whole(argv[++i], ticks) || ticks < 0) return usage("--ticks takes a whole number of 0 or more");
        } else {
            return usage(unexpected_argument(arg));
        }
    }
    if (level_dir.empty() || !have_level) return usage("--level-dir and --level are needed");

    InputScript inputs;
    if (have_inputs) {
        if (inputs_path.empty()) return usage("--inputs needs a file name");
        const std::string shown = quoted_text(inputs_path, kShownPathLimit);
        // A folder, a pipe or a device is no script: reading it could fail midway or never end.
        std::error_code error_code;
        if (!std::filesystem::is_regular_file(inputs_path, error_code))
            return usage("cannot read the inputs file " + shown + ": it is missing or not a plain file");
        std::ifstream in(inputs_path, std::ios::binary);
        if (!in) return usage("cannot read the inputs file " + shown);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (in.bad()) return usage("cannot read the inputs file " + shown);
        std::string error;
        auto parsed = parse_input_script(text, error);
        if (!parsed) return usage("inputs file " + shown + ", " + error);
        inputs = std::move(*parsed);
    }

    DirPlatform platform(level_dir);
    Game game = seed ? Game(platform, *seed) : Game(platform);
    std::string error;
    if (!start_headless(game, level, error)) {
        std::cerr << error << "\n";
        return kExitBadLevel;
    }
    std::ios::sync_with_stdio(false);
    const SimResult result = run_ticks(game, inputs, ticks, trace ? &std::cout : nullptr);
    write_result_line(std::cout, result);
    return 0;
}
