// zorblax-rate: how hard a level is for a person. Finds the easiest route, tries its
// moves under a person's timing, and prints the figures as one JSON line; or rates a
// route it is given the same way, so that the two compare.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>

#include "cli/tool_command_line.h"
#include "play/dir_platform.h"
#include "play/whole_number.h"
#include "rate/level_rating.h"
#include "rate/player_profile.h"
#include "rate/route_score.h"

namespace {

// Shared by the failures after the command line is read: a route that cannot be read or rated, a
// search that gave up and a route file that cannot be written.
constexpr int kExitGaveUp = 1;
// The messages of --trials and --sigma spell these limits out as text, so a change here must be
// made there too. The one of --threads is built from its constant.
constexpr int kLargestTrials = 100000;
constexpr double kLargestSigma = 100;  // ticks
constexpr unsigned kMostThreads = 256;
// A route script longer than this is not a route a person plays (butter time runs out
// long before): refused unread.
constexpr std::uintmax_t kLargestRouteBytes = 1 << 20;

// How each move of the rated route fared, for --verbose.
void write_move_lines(std::ostream& out, const zorblax::LevelRating& rating) {
    using namespace zorblax;
    // The two lists go together by index: odds[i] belongs to route.moves[i], so the route needs at
    // least as many moves as there are odds. Moves are numbered from 1 in the output.
    for (std::size_t i = 0; i < rating.odds.size(); ++i) {
        const MoveOdds& o = rating.odds[i];
        const Move& m = rating.route.moves[i];
        out << "move " << i + 1 << ": from (" << m.from.pos_x << ", " << m.from.pos_y << ") at tick " << m.from_tick
            << ", " << m.key_ticks() << " ticks of keys"
            << (m.condition ? ", waits for guard " + std::to_string(m.condition->guard) : std::string()) << ": "
            << o.successes << " of " << o.trials << " succeed, " << o.lives_lost << " lose a life\n";
    }
}

// The route at `path`, rated under the model of `options`: the JSON line and 0, or the
// reason and 1.
int score_route_file(const std::string& level_dir, zorblax::Integer level, const std::string& path,
                     const zorblax::RouteOptions& options, std::string_view profile, bool verbose) {
    using namespace zorblax;
    // With an error_code, file_size reports a failure here instead of throwing. The size means
    // nothing when the error is set, which is why that is tested before the length.
    std::error_code size_error;
    const std::uintmax_t size = std::filesystem::file_size(path, size_error);
    std::ifstream in(path, std::ios::binary);
    if (size_error || !in) {
        std::cerr << "zorblax-rate: cannot read the route " << path << "\n";
        return kExitGaveUp;
    }
    // The limit itself still passes: 1048576 bytes are read, 1048577 are refused.
    if (size > kLargestRouteBytes) {
        std::cerr << "zorblax-rate: " << path << ": " << size << " bytes is too long for a route\n";
        return kExitGaveUp;
    }
    std::ostringstream text;
    text << in.rdbuf();
    DirPlatform platform(level_dir);
    const ScoreResult result = score_route(platform, level, text.str(), options.model);
    // Text that does not parse as a route and a route that cannot be rated on this level are
    // worded differently but give the same exit code. The rating is used only past this point.
    if (result.outcome != ScoreOutcome::Scored) {
        const char* what = result.outcome == ScoreOutcome::Malformed ? "is not a route" : "cannot be rated";
        std::cerr << "zorblax-rate: " << path << " " << what << " on level " << level << ": " << result.why << "\n";
        return kExitGaveUp;
    }
    // The JSON line alone goes to standard output; the move lines go to standard error, so a
    // program reading the figures need not filter them.
    write_rating_line(std::cout, result.rating, profile);
    if (verbose) write_move_lines(std::cerr, result.rating);
    return 0;
}

}  // namespace

// Settles the timing model first, from the defaults, the profile and the single options in rising
// order of precedence. Then it either rates the route in a given file or searches for one, and in
// both cases prints the same kind of JSON line.
int main(int argc, char** argv) {
    using namespace zorblax;
    std::string level_dir, route_path, score_path;
    Integer level = 0;
    bool verbose = false;
    RouteOptions options;
    // An untouched copy, so the help texts quote the default figures independently of the object
    // that the options write into.
    const RouteOptions defaults;
    const PlayerProfile* profile = nullptr;

    cli::ToolCommandLine command_line(
        "zorblax-rate",
        "--level-dir DIR --level N [--seed S] [--profile NAME] [--sigma TICKS] [--trials T]"
        " [--route FILE | --score-route FILE] [--time-limit SECONDS] [--verbose]",
        "Rates level N of DIR for a person: finds the easiest route, tries its moves under a person's timing and "
        "prints the figures as one JSON line.");
    command_line
        .add_value("--level-dir", level_dir, cli::read_name, "--level-dir needs a folder name",
                   "the folder that holds the level files")
        ->required()
        ->type_name("DIR");
    command_line
        .add_value("--level", level, parse_whole<Integer>, "--level takes a whole number from -32768 to 32767",
                   "the level to rate")
        ->required()
        ->type_name("N");
    // Bound to the whole of options because one number fills two fields: --seed 7 sets both the
    // search's seed and the timing model's to 7. Setting only one would leave the run depending on
    // a number the user did not give.
    command_line
        .add_value(
            "--seed", options,
            [](std::string_view text, RouteOptions& value) {
                if (!parse_whole(text, value.seed)) return false;
                value.model.seed = value.seed;
                return true;
            },
            "--seed takes a whole number of 0 or more",
            "which draws of the guards and the timing the figures come from (default " + std::to_string(defaults.seed) +
                "); the route is looked for on draws of its own")
        ->type_name("S");
    command_line
        .add_value(
            "--profile", profile,
            [](std::string_view text, const PlayerProfile*& value) {
                // An unknown name throws instead of returning false, so that the message can quote
                // the name and list the ones that exist. The pointer stays null when the option is
                // not given, which below means that no profile applies.
                value = find_player_profile(text);
                if (value == nullptr)
                    throw CLI::ValidationError("no player profile \"" + std::string(text) + "\": --profile takes " +
                                               player_profile_names());
                return true;
            },
            "--profile takes " + player_profile_names(),
            "rate for a kind of player (" + player_profile_names() +
                "): their timing, and their reaction to a guard they wait for (default: a practised player's "
                "timing, going on the very tick the guard is seen)")
        ->type_name("NAME");
    std::ostringstream sigma_help;
    sigma_help << "the spread of a person's timing, in ticks (default " << defaults.model.sigma
               << ", or the profile's)";
    command_line
        .add_value(
            "--sigma", options.model.sigma,
            [](std::string_view text, double& value) {
                // Both ends are allowed: 0 and 100 pass. A NaN would fail both comparisons and so
                // be refused like a number out of range.
                return parse_whole(text, value) && value >= 0 && value <= kLargestSigma;
            },
            "--sigma takes a number of ticks from 0 to 100", sigma_help.str())
        ->type_name("TICKS");
    command_line
        .add_value(
            "--trials", options.model.trials,
            [](std::string_view text, int& value) {
                return parse_whole(text, value) && value >= 1 && value <= kLargestTrials;
            },
            "--trials takes a whole number from 1 to 100000",
            "tries of each move (default " + std::to_string(defaults.model.trials) + ", or " +
                std::to_string(kProfileTrials) + " with a profile)")
        ->type_name("T");
    CLI::Option* route_option =
        command_line.app()
            .add_option("--route", route_path, "write the route found to FILE as an input script")
            ->type_name("FILE");
    // Excludes --route, because that option saves a route the search has found and here no search
    // is run. Giving both is a usage error.
    command_line
        .add_value("--score-route", score_path, cli::read_name, "--score-route needs a file name",
                   "rate the route in FILE (an input script with \"# rest\" before each move, headed \"# seed S\") "
                   "instead of finding one")
        ->type_name("FILE")
        ->excludes(route_option);
    command_line
        .add_value(
            "--threads", options.threads,
            [](std::string_view text, unsigned& value) {
                return parse_whole(text, value) && value >= 1 && value <= kMostThreads;
            },
            "--threads takes a whole number from 1 to " + std::to_string(kMostThreads),
            "threads that share the work (default: one per core); the rating is the same on any number")
        ->type_name("N");
    std::ostringstream time_help;
    time_help << "seconds for the whole search (default " << defaults.time_limit << ")";
    command_line
        .add_value(
            "--time-limit", options.time_limit,
            [](std::string_view text, double& value) { return parse_whole(text, value) && value > 0; },
            "--time-limit takes a number of seconds above 0", time_help.str())
        ->type_name("SECONDS");
    command_line.app().add_flag("--verbose", verbose, "each move's odds and the search's progress on standard error");
    if (const auto done = command_line.parse(argc, argv)) return *done;
    if (profile) {
        // (--sigma and --trials stay for experiments: they override the profile's)
        const TimingModel given = options.model;
        // The order matters: the model is copied, the profile is laid over it, and then the
        // figures named on the command line are put back. With --profile and --sigma 3, sigma ends
        // as 3 while the trials are the profile's. The test is whether the option was given, not
        // whether its value differs from the default, so asking for the default figure by hand
        // also overrides the profile.
        apply_player_profile(*profile, options.model);
        if (command_line.app().count("--sigma") > 0) options.model.sigma = given.sigma;
        if (command_line.app().count("--trials") > 0) options.model.trials = given.trials;
    }
    if (verbose) options.log = &std::cerr;
    // A view into the profile's own name, empty when none was chosen; both ways of rating pass it
    // on to the JSON line.
    const std::string_view profile_name = profile ? profile->name : std::string_view{};
    // Scoring ends the run before the search. Only options.model reaches the scoring, so --seed,
    // --sigma, --trials and the profile count there, while --threads and --time-limit change
    // nothing.
    if (!score_path.empty()) return score_route_file(level_dir, level, score_path, options, profile_name, verbose);

    DirPlatform platform(level_dir);
    const RatingResult result = rate_level(platform, level, options);
    if (result.outcome != RatingOutcome::Rated) {
        std::cerr << "zorblax-rate: level " << level << ": gave up: " << result.why << "\n";
        return kExitGaveUp;
    }
    // The route is saved before the JSON line is printed, so a failed write leaves no rating on
    // standard output beside the failing exit code.
    if (!route_path.empty()) {
        std::ofstream out(route_path, std::ios::binary);
        write_route_script(out, result.rating.route);
        // Flushing pushes the buffered text out now, so a full disk shows up while it can still be
        // reported. A file that could not be opened is caught here as well, since its stream is
        // already in a failed state.
        if (!out.flush()) {
            std::cerr << "zorblax-rate: cannot write the route to " << route_path << "\n";
            return kExitGaveUp;
        }
    }
    write_rating_line(std::cout, result.rating, profile_name);
    if (verbose) {
        write_move_lines(std::cerr, result.rating);
        std::cerr << "level " << level << ": rated in " << result.seconds << " s\n";
    }
    return 0;
}
