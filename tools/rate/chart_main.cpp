// zorblax-difficulty-chart: draws the levels' ratings (zorblax-rate's JSON lines) as the
// difficulty curve, to a PNG.
//
//   zorblax-difficulty-chart --ratings FILE.jsonl --out FILE.png

#include <QByteArray>
#include <QGuiApplication>
#include <cstdlib>
#include <iostream>
#include <string>

#include "cli/tool_command_line.h"
#include "level/quoted_text.h"
#include "play/input_file.h"
#include "render/difficulty_chart.h"

namespace {
constexpr int kExitInput = 2;
constexpr int kExitWrite = 3;
constexpr std::size_t kShownPathLimit = 200;  // characters of a file name quoted back
}  // namespace

// The ratings are read before Qt is started, so an unreadable file is reported without needing a
// display platform. The PNG is written last, after at least one point is known to exist.
int main(int argc, char** argv) {
    using namespace zorblax;
    std::string ratings, out;
    cli::ToolCommandLine command_line("zorblax-difficulty-chart", "--ratings FILE.jsonl --out FILE.png",
                                      "Draws the levels' ratings (zorblax-rate's JSON lines) as the difficulty "
                                      "curve, to a PNG.");
    command_line
        .add_value("--ratings", ratings, cli::read_name, "--ratings needs a file name",
                   "the ratings, one JSON line a level; - reads standard input")
        ->required()
        ->type_name("FILE.jsonl");
    command_line.add_value("--out", out, cli::read_name, "--out needs a file name", "the PNG file to write")
        ->required()
        ->type_name("FILE.png");
    // A value from parse is the exit code, and the run ends here with it.
    if (const auto done = command_line.parse(argc, argv)) return *done;

    const InputFile file = read_input_file(ratings);
    if (file.status != InputFile::Status::Ok) {
        std::cerr << "zorblax-difficulty-chart: cannot read the ratings file " << quoted_text(ratings, kShownPathLimit)
                  << ": " << input_file_problem(file) << "\n";
        return kExitInput;
    }
    // No window is opened; without a display the offscreen platform serves.
    if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr &&
        std::getenv("QT_QPA_PLATFORM") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Qt is told of one argument, the program's name, so it does not try to read this tool's own
    // options. QGuiApplication keeps a reference to the count, so the variable has to live as long
    // as app does.
    int qt_argc = 1;
    QGuiApplication app(qt_argc, argv);

    int skipped = 0;
    const auto points =
        chart::ratingsFromText(QByteArray(file.text.data(), static_cast<qsizetype>(file.text.size())), skipped);
    // An empty file and a file in which no line is a rating both end here, with no picture
    // written. Once there is a single point, bad lines only cause the warning below.
    if (points.empty()) {
        std::cerr << "zorblax-difficulty-chart: no ratings in " << ratings << "\n";
        return kExitInput;
    }
    if (skipped > 0) std::cerr << "zorblax-difficulty-chart: skipped " << skipped << " lines that are not ratings\n";
    // The format is named outright, so the file is a PNG whatever ending its name has.
    if (!chart::drawDifficulty(points).save(QString::fromLocal8Bit(out.c_str()), "PNG")) {
        std::cerr << "zorblax-difficulty-chart: cannot write " << out << "\n";
        return kExitWrite;
    }
    return 0;
}
