// ZORBLAX!: reads its level files and pictures from the working directory and plays.

#include <QApplication>

#include "game/form.h"
#include "qt/application.h"
#include "qt/first_frame_report.h"
#include "qt/game_sounds.h"
#include "qt/game_window.h"
#include "qt/play_field.h"
#include "qt/qt_platform.h"
#include "qt/sound_output.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    zorblax::qt::prepareApplication(app);
    // The sounds outlast the window, so that the game over is heard after it has closed.
    zorblax::qt::SoundOutput output;
    zorblax::qt::GameSounds sounds(output);

    zorblax::qt::QtPlatform platform;
    zorblax::Game game(platform);
    zorblax::qt::GameWindow window(game, platform);
    window.setSounds(&sounds);
    // The audio device opens once the first frame is up, beside the difficulty banner: the
    // window never waits for it.
    QObject::connect(
        window.playField(), &zorblax::qt::PlayField::framePainted, &app, [&output] { output.start(); },
        Qt::SingleShotConnection);
    zorblax::qt::FirstFrameReport report(window);  // only when asked for, see its header
    // Level 1 is built before the window first shows; without it there is nothing to play.
    if (!window.load()) return 1;
    window.show();
    return QApplication::exec();
}
