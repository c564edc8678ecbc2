// ZORBLAX!: reads its level files and pictures from the working directory and plays.

#include <QApplication>

#include "qt/application.h"
#include "qt/first_frame_report.h"
#include "qt/game_session.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    zorblax::qt::prepareApplication(app);
    zorblax::qt::GameSession session;
    zorblax::qt::GameWindow& window = session.window();
    zorblax::qt::FirstFrameReport report(window);  // only when asked for, see its header
    // Level 1 is built before the window first shows; without it there is nothing to play.
    if (!window.load()) return 1;
    window.show();
    return QApplication::exec();
}
