// zorblax-icons: the game's desktop icons, in the icon theme's folder layout.
//
//   zorblax-icons <drawing> <icon-dir>           write <icon-dir>/<N>x<N>/apps/zorblax.png
//   zorblax-icons --check <drawing> <icon-dir>   write nothing; fail if an icon differs

#include <QDir>
#include <QImage>
#include <QString>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "art/pixel_art.h"
#include "render/app_icon.h"

namespace {

constexpr int kExitBadInput = 1;
constexpr int kExitStale = 2;
constexpr int kExitUsage = 64;
// The sizes desktops ask the icon theme for, in pixels.
constexpr int kSides[] = {16, 32, 48, 64, 128, 256};

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw zorblax::art::ArtError(path.string() + ": cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    const bool check = !args.empty() && args.front() == "--check";
    if (check) args.erase(args.begin());
    if (args.size() != 2) {
        std::cerr << "usage: zorblax-icons [--check] <drawing> <icon-dir>\n";
        return kExitUsage;
    }
    const std::filesystem::path drawing = args[0];
    const QString icon_dir = QString::fromStdString(args[1]);

    try {
        const std::string text = ReadAll(drawing);
        int stale = 0;
        for (int side : kSides) {
            const QImage icon = zorblax::icons::AppIcon(text, drawing.string(), side);
            const QString folder = QStringLiteral("%1/%2x%2/apps").arg(icon_dir).arg(side);
            const QString file = folder + "/zorblax.png";
            if (check) {
                const QImage shipped(file);
                if (shipped.isNull() || shipped.convertToFormat(QImage::Format_ARGB32) != icon) {
                    std::cerr << file.toStdString() << ": differs from " << drawing.string() << "\n";
                    ++stale;
                }
                continue;
            }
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
