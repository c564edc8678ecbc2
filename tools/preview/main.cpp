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

#include "cli/tool_command_line.h"
#include "play/dir_platform.h"
#include "play/sim_run.h"
#include "play/whole_number.h"
#include "render/level_picture.h"

namespace {

constexpr int kExitBadLevel = 2;
constexpr int kExitWrite = 3;

}  // namespace

int main(int argc, char** argv) {
    using namespace zorblax;
    std::string level_dir, out_path;
    Integer level = 0;
    std::uint64_t seed = 1;  // guards' first headings are drawn at random; any seed shows the level

    cli::ToolCommandLine command_line("zorblax-preview", "--level-dir DIR --level N --out FILE.png [--seed S]",
                                      "Draws level N of DIR to a PNG as the window shows it when play begins.");
    command_line
        .add_value("--level-dir", level_dir, cli::read_name, "--level-dir needs a folder name",
                   "the folder that holds the level files and pictures")
        ->required()
        ->type_name("DIR");
    command_line
        .add_value("--level", level, parse_whole<Integer>, "--level takes a whole number from -32768 to 32767",
                   "the level to draw")
        ->required()
        ->type_name("N");
    command_line.add_value("--out", out_path, cli::read_name, "--out needs a file name", "the PNG file to write")
        ->required()
        ->type_name("FILE.png");
    command_line
        .add_value("--seed", seed, parse_whole<std::uint64_t>, "--seed takes a whole number of 0 or more",
                   "the guards' first headings (default 1)")
        ->type_name("S");
    if (const auto done = command_line.parse(argc, argv)) return *done;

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
