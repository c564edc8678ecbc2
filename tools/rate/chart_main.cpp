// zorblax-difficulty-chart: draws the levels' ratings (zorblax-rate's JSON lines) as the
// difficulty curve, to a PNG.
//
//   zorblax-difficulty-chart --ratings FILE.jsonl --out FILE.png

#include <QGuiApplication>
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>

#include "render/difficulty_chart.h"

namespace {
constexpr int kExitUsage = 64;
constexpr int kExitInput = 2;
constexpr int kExitWrite = 3;

int usage(const std::string& problem) {
    std::cerr << "zorblax-difficulty-chart: " << problem << "\n"
              << "usage: zorblax-difficulty-chart --ratings FILE.jsonl --out FILE.png\n";
    return kExitUsage;
}
}  // namespace

int main(int argc, char** argv) {
    std::string ratings, out;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--ratings" && i + 1 < argc)
            ratings = argv[++i];
        else if (arg == "--out" && i + 1 < argc)
            out = argv[++i];
        else
            return usage("unexpected argument \"" + std::string(arg) + "\"");
    }
    if (ratings.empty() || out.empty()) return usage("--ratings and --out are needed");
    // No window is opened; without a display the offscreen platform serves.
    if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr &&
        std::getenv("QT_QPA_PLATFORM") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    int qt_argc = 1;
    QGuiApplication app(qt_argc, argv);

    int skipped = 0;
    QString error;
    const auto points = zorblax::chart::readRatings(QString::fromLocal8Bit(ratings.c_str()), skipped, error);
    if (!error.isEmpty()) {
        std::cerr << "zorblax-difficulty-chart: " << error.toStdString() << "\n";
        return kExitInput;
    }
    if (points.empty()) {
        std::cerr << "zorblax-difficulty-chart: no ratings in " << ratings << "\n";
        return kExitInput;
    }
    if (skipped > 0) std::cerr << "zorblax-difficulty-chart: skipped " << skipped << " lines that are not ratings\n";
    if (!zorblax::chart::drawDifficulty(points).save(QString::fromLocal8Bit(out.c_str()), "PNG")) {
        std::cerr << "zorblax-difficulty-chart: cannot write " << out << "\n";
        return kExitWrite;
    }
    return 0;
}
