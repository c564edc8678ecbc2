#pragma once
// Plays the level being edited in the real game. The game always begins at level 1 and
// reads its files from its working directory, so each play gets a folder of its own
// holding the level as lvl1.txt and the game's pictures.

#include <QObject>
#include <QPointer>
#include <QProcess>
#include <QString>

#include "level/level_file.h"

namespace zorblax::edit {

class GameLauncher : public QObject {
    Q_OBJECT
public:
    explicit GameLauncher(QObject* parent = nullptr) : QObject(parent) {}

    // The game program: where the install puts it, in the build tree, or on the PATH. Empty
    // when there is none.
    static QString gameProgram();

    // Starts the game on `level` with pictures from `pictureFolder`. False, with the
    // reason in `error`, when it cannot start. The folder goes when the game ends.
    bool play(const LevelData& level, const QString& pictureFolder, QString& error);

    // A game started here has not ended yet. One game at a time: two would stand in each
    // other's place on the screen and in the level maker's mind.
    bool running() const { return game_ && game_->state() != QProcess::NotRunning; }

signals:
    void gameEnded(int exitCode);

private:
    QPointer<QProcess> game_;
};

}  // namespace zorblax::edit
