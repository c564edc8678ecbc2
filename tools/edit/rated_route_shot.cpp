// zorblax-editor-shot LEVEL OUT.png: opens LEVEL in the level editor, rates it, and saves
// the window with the rated route drawn, for the README. Run it on the offscreen platform:
//   QT_QPA_PLATFORM=offscreen build/tools/edit/zorblax-editor-shot data/lvl30.txt docs/editor-rated-route.png

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <iostream>

#include "edit/editor_window.h"
#include "edit/rating_status.h"

namespace {

constexpr QSize kWindow(1280, 800);        // pixels: room for the level, the panels and the status line
constexpr int kRatingWaitMs = 10 * 60000;  // the rating's own time limit comes first

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.size() != 3) {
        std::cerr << "usage: zorblax-editor-shot LEVEL OUT.png\n";
        return 64;
    }
    zorblax::edit::EditorWindow window;
    window.resize(kWindow);
    window.show();
    if (!window.openFile(args[1])) {
        std::cerr << "zorblax-editor-shot: cannot open " << args[1].toStdString() << "\n";
        return 1;
    }
    window.canvas()->fitLevel();
    zorblax::edit::RatingStatus& rating = window.ratingStatus();
    QEventLoop wait;
    QObject::connect(&rating.runner(), &zorblax::edit::RateRunner::finished, &wait, &QEventLoop::quit);
    QTimer::singleShot(kRatingWaitMs, &wait, &QEventLoop::quit);
    rating.rate();
    wait.exec();
    if (!rating.current()) {
        std::cerr << "zorblax-editor-shot: " << rating.text().toStdString() << "\n";
        return 1;
    }
    std::cout << rating.text().toStdString() << "\n";
    if (!window.grab().save(args[2])) {
        std::cerr << "zorblax-editor-shot: cannot write " << args[2].toStdString() << "\n";
        return 1;
    }
    return 0;
}
