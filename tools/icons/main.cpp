// zorblax-icons: the game's desktop icons, in the icon theme's folder layout.
//
//   zorblax-icons <drawing> <icon-dir>           write <icon-dir>/<N>x<N>/apps/zorblax.png
//   zorblax-icons --check <drawing> <icon-dir>   write nothing; fail if an icon differs

#include <QDir>
#include <QImage>
#include <QString>
#include <filesystem>
#include <iostream>
#include <string>
#include <utility>

#include "art/pixel_art.h"
#include "cli/tool_command_line.h"
#include "play/input_file.h"
#include "render/app_icon.h"

namespace {

// Covers a drawing that cannot be read or drawn, and an icon or folder that cannot be written.
constexpr int kExitBadInput = 1;
constexpr int kExitStale = 2;
// The sizes desktops ask the icon theme for, in pixels.
constexpr int kSides[] = {16, 32, 48, 64, 128, 256};

// Reads the whole drawing or throws an ArtError naming it, which main's handler turns into a
// message and an exit status.
std::string ReadAll(const std::string& name) {
    zorblax::InputFile file = zorblax::read_input_file(name);
    if (file.status != zorblax::InputFile::Status::Ok)
        throw zorblax::art::ArtError(name + ": cannot be read: " + zorblax::input_file_problem(file));
    // A member of a local is not moved by a plain return, so without std::move the text would be
    // copied.
    return std::move(file.text);
}

}  // namespace

int main(int argc, char** argv) {
    bool check = false;
    std::string drawing_name, icon_dir_name;
    zorblax::cli::ToolCommandLine command_line("zorblax-icons", "[--check] <drawing> <icon-dir>",
                                               "Draws the game's desktop icons from the hero's pixel-art drawing into "
                                               "<icon-dir>/<N>x<N>/apps/zorblax.png.");
    CLI::App& app = command_line.app();
    app.add_flag("--check", check, "write nothing; fail if an icon differs from the drawing");
    app.add_option("drawing", drawing_name, "the pixel-art drawing; - reads standard input")->required();
    app.add_option("icon-dir", icon_dir_name, "the icon theme's folder")->required();
    if (const auto done = command_line.parse(argc, argv)) return *done;
    const std::filesystem::path drawing = drawing_name;
    const QString icon_dir = QString::fromStdString(icon_dir_name);

    try {
        // Read once, ahead of the loop: standard input can be consumed only once, and all the
        // sizes are drawn from the same text.
        const std::string text = ReadAll(drawing_name);
        int stale = 0;
        for (int side : kSides) {
            const QImage icon = zorblax::icons::AppIcon(text, drawing.string(), side);
            // Both %2 marks take the side: for share/icons and 48 the folder is
            // share/icons/48x48/apps.
            const QString folder = QStringLiteral("%1/%2x%2/apps").arg(icon_dir).arg(side);
            const QString file = folder + "/zorblax.png";
            if (check) {
                const QImage shipped(file);
                // A missing or unreadable icon loads as a null image and counts as different. The
                // conversion is needed because images in different formats compare unequal, and a
                // loaded PNG need not come as ARGB32. Comparing pixels, not file bytes, lets the
                // PNG compression vary.
                if (shipped.isNull() || shipped.convertToFormat(QImage::Format_ARGB32) != icon) {
                    std::cerr << file.toStdString() << ": differs from " << drawing.string() << "\n";
                    ++stale;
                }
                // Keeps a check away from the writing below, whatever the comparison said.
                continue;
            }
            // mkpath also succeeds when the folder is already there. The first failure ends the
            // run, and the sizes written before it stay.
            if (!QDir().mkpath(folder) || !icon.save(file, "PNG")) {
                std::cerr << "zorblax-icons: " << file.toStdString() << ": cannot be written\n";
                return kExitBadInput;
            }
            std::cout << "wrote " << file.toStdString() << "\n";
        }
        if (stale > 0) {
            std::cerr << "zorblax-icons: " << stale << " icon(s) out of date; run zorblax-icons " << drawing.string()
                      << " " << icon_dir.toStdString() << "\n";
            return kExitStale;
        }
    } catch (const zorblax::art::ArtError& error) {
        std::cerr << "zorblax-icons: " << error.what() << "\n";
        return kExitBadInput;
    }
    return 0;
}
