// zorblax-preview: draws a level to a PNG as the window shows it when play begins.
//
//   zorblax-preview --level-dir DIR --level N --out FILE.png [--seed S]
//
// The level is built by the game's own loader, so the picture shows exactly the boxes,
// melons and guards that play would have. Sprite bitmaps are read from DIR too.

#include <QGuiApplication>
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>

#include "play/command_line.h"
#include "play/dir_platform.h"
#include "play/sim_run.h"
#include "render/level_picture.h"

namespace {

constexpr int kExitBadLevel = 2;
constexpr int kExitUsage = 64;
constexpr int kExitWrite = 3;

int usage(const std::string& problem) {
    std::cerr << "zorblax-preview: " << problem << "\n"
              << "usage: zorblax-preview --level-dir DIR --level N --out FILE.png [--seed S]\n";
    return kExitUsage;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace zorblax;
    std::string level_dir, out_path;
    bool have_level = false;
    Integer level = 0;
    std::uint64_t seed = 1;  // guards' first headings are drawn at random; any seed shows the level

    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool has_value = i + 1 < argc;
        if (const auto missing = missing_value(arg, has_value, {"--level-dir", "--out", "--level", "--seed"});
            !missing.empty())
            return usage(missing);
        if (arg == "--level-dir" && has_value) {
            level_dir = argv[++i];
        } else if (arg == "--out" && has_value) {
            out_path = argv[++i];
        } else if (arg == "--level" && has_value) {
            if (!parse_whole(argv[++i], level)) return usage("--level takes a whole number from -32768 to 32767");
            have_level = true;
        } else if (arg == "--seed" && has_value) {
            if (!parse_whole(argv[++i], seed)) return usage("--seed takes a whole number of 0 or more");
        } else {
            return usage(unexpected_argument(arg));
        }
    }
    if (level_dir.empty() || !have_level || out_path.empty()) return usage("--level-dir, --level and --out are needed");

    // No window is opened; without a display the offscreen platform serves.
    if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr &&
        std::getenv("QT_QPA_PLATFORM") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    int qt_argc = 1;
    QGuiApplication app(qt_argc, argv);

    DirPlatform platform(level_dir);
    Game game(platform, seed);
    std::string error;
    if (!start_headless(game, level, error)) {
        std::cerr << "zorblax-preview: level " << level << ": " << error << "\n";
        return kExitBadLevel;
    }
    // The first tick puts the player's sprite at its start; show it there.
    game.form.player.Left = game.form.pos_x;
    game.form.player.Top = game.form.pos_y;

    const QImage image = preview::drawPlayField(game.form, QString::fromLocal8Bit(level_dir.c_str()));
    if (!image.save(QString::fromLocal8Bit(out_path.c_str()), "PNG")) {
        std::cerr << "zorblax-preview: cannot write " << out_path << "\n";
        return kExitWrite;
    }
    return 0;
}
