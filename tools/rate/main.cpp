// zorblax-rate: how hard a level is for a person. Finds the easiest route, tries its
// moves under a person's timing, and prints the figures as one JSON line.

#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

#include "play/command_line.h"
#include "play/dir_platform.h"
#include "rate/level_rating.h"

namespace {

constexpr int kExitGaveUp = 1;
constexpr int kExitUsage = 64;
constexpr int kLargestTrials = 100000;

int usage(const std::string& problem) {
    std::cerr << "zorblax-rate: " << problem << "\n"
              << "usage: zorblax-rate --level-dir DIR --level N [--seed S] [--sigma TICKS] [--trials T]"
                 " [--route FILE] [--time-limit SECONDS] [--verbose]\n";
    return kExitUsage;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace zorblax;
    std::string level_dir, route_path;
    Integer level = 0;
    bool have_level = false, verbose = false;
    RouteOptions options;

    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool has_value = i + 1 < argc;
        if (arg == "--verbose") {
            verbose = true;
        } else if (arg == "--level-dir" && has_value) {
            level_dir = argv[++i];
        } else if (arg == "--route" && has_value) {
            route_path = argv[++i];
        } else if (arg == "--level" && has_value) {
            if (!parse_whole(argv[++i], level)) return usage("--level takes a whole number from -32768 to 32767");
            have_level = true;
        } else if (arg == "--seed" && has_value) {
            if (!parse_whole(argv[++i], options.seed)) return usage("--seed takes a whole number of 0 or more");
            options.model.seed = options.seed;
        } else if (arg == "--sigma" && has_value) {
            if (!parse_whole(argv[++i], options.model.sigma) || !(options.model.sigma >= 0) ||
                options.model.sigma > 100)
                return usage("--sigma takes a number of ticks from 0 to 100");
        } else if (arg == "--trials" && has_value) {
            if (!parse_whole(argv[++i], options.model.trials) || options.model.trials < 1 ||
                options.model.trials > kLargestTrials)
                return usage("--trials takes a whole number from 1 to 100000");
        } else if (arg == "--time-limit" && has_value) {
            if (!parse_whole(argv[++i], options.time_limit) || !(options.time_limit > 0))
                return usage("--time-limit takes a number of seconds above 0");
        } else {
            return usage("unexpected argument \"" + std::string(arg) + "\"");
        }
    }
    if (level_dir.empty() || !have_level) return usage("--level-dir and --level are needed");
    if (verbose) options.log = &std::cerr;

    DirPlatform platform(level_dir);
    const RatingResult result = rate_level(platform, level, options);
    if (result.outcome != RatingOutcome::Rated) {
        std::cerr << "zorblax-rate: level " << level << ": gave up: " << result.why << "\n";
        return kExitGaveUp;
    }
    if (!route_path.empty()) {
        std::ofstream out(route_path, std::ios::binary);
        write_route_script(out, result.rating.route);
        if (!out.flush()) {
            std::cerr << "zorblax-rate: cannot write the route to " << route_path << "\n";
            return kExitGaveUp;
        }
    }
    write_rating_line(std::cout, result.rating);
    if (verbose) {
        for (std::size_t i = 0; i < result.rating.odds.size(); ++i) {
            const MoveOdds& o = result.rating.odds[i];
            const Move& m = result.rating.route.moves[i];
            std::cerr << "move " << i + 1 << ": from (" << m.from.pos_x << ", " << m.from.pos_y << ") at tick "
                      << m.from_tick << ", " << m.key_ticks() << " ticks of keys"
                      << (m.condition ? ", waits for guard " + std::to_string(m.condition->guard) : std::string())
                      << ": " << o.successes << " of " << o.trials << " succeed, " << o.lives_lost << " lose a life\n";
        }
        std::cerr << "level " << level << ": rated in " << result.seconds << " s\n";
    }
    return 0;
}
