/*
 * Starts the game on a copy of the level and clears up afterwards. play() finds the program, fills
 * a temporary folder with the level and the pictures, and runs the game there. Two handlers on the
 * process share the duty of deleting the folder: one for a game that ended, one for a game that
 * never started. game_ remembers the process, and through it running() keeps a second game from
 * starting.
 */
#include "edit/game_launcher.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "game/controls.h"
#include "level/level_writer.h"

namespace zorblax::edit {

namespace {
constexpr const char* kGameName = "zorblax";
constexpr std::string_view kPictures[] = {pictures::kMelon, pictures::kPlayerRight, pictures::kPlayerLeft,
                                          pictures::kGuardRight, pictures::kGuardLeft};
}  // namespace

// The first match wins. The two fixed paths take part only in builds that define them, and each
// must be an executable file; otherwise the PATH decides.
QString GameLauncher::gameProgram() {
#ifdef ZORBLAX_INSTALLED_GAME
    // Installed, the command beside the editor is the game's launcher, which would start it
    // in the shipped levels' folder: the program behind it is the one to run here.
    const QString installed =
        QDir::cleanPath(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(ZORBLAX_INSTALLED_GAME)));
    if (QFileInfo(installed).isExecutable()) return installed;
#endif
#ifdef ZORBLAX_BUILT_GAME
    if (QFileInfo(QStringLiteral(ZORBLAX_BUILT_GAME)).isExecutable()) return QStringLiteral(ZORBLAX_BUILT_GAME);
#endif
    return QStandardPaths::findExecutable(kGameName);
}

bool GameLauncher::play(const LevelData& level, const QString& pictureFolder, QString& error) {
    if (running()) {
        error = tr("The game is already running.");
        return false;
    }
    const QString program = gameProgram();
    if (program.isEmpty()) {
        error = tr("The game (%1) was found neither beside the editor nor on the PATH.").arg(kGameName);
        return false;
    }
    // On the heap because the folder must outlive this call: deleting the object removes the
    // directory, which the game needs until it ends. Failures before the process exists delete it
    // at once.
    auto* folder = new QTemporaryDir();
    if (!folder->isValid()) {
        error = tr("No folder could be made for the game: %1").arg(folder->errorString());
        delete folder;
        return false;
    }
    QFile file(folder->filePath(QString::fromStdString(level_file_name(1))));
    const std::string text = write_level(level);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size())) {
        error = tr("The level could not be written for the game: %1").arg(file.errorString());
        delete folder;
        return false;
    }
    file.close();
    for (std::string_view picture : kPictures) {
        const QString name = QString::fromLatin1(picture.data(), static_cast<qsizetype>(picture.size()));
        QFile::copy(QDir(pictureFolder).filePath(name), folder->filePath(name));  // a missing one shows plain
    }
    auto* game = new QProcess(this);
    game->setWorkingDirectory(folder->path());
    game->setProgram(program);
    game->setArguments({});
    game->setProcessChannelMode(QProcess::ForwardedChannels);
    connect(game, &QProcess::finished, this, [this, game, folder](int code) {
        emit gameEnded(code);
        game->deleteLater();
        delete folder;
    });
    connect(game, &QProcess::errorOccurred, this, [game, folder](QProcess::ProcessError e) {
        // A process that fails to start does not emit finished, so the clearing up is done here. A
        // crash is followed by finished, and clearing up for it here too would delete the folder
        // twice.
        if (e != QProcess::FailedToStart) return;
        game->deleteLater();
        delete folder;
    });
    game_ = game;
    game->start();
    if (!game->waitForStarted()) {
        // After a failed start the handler above has already asked for the deletion, but
        // deleteLater() waits for the event loop, so the error text can still be read.
        error = tr("The game could not be started: %1").arg(game->errorString());
        return false;
    }
    return true;
}

}  // namespace zorblax::edit
