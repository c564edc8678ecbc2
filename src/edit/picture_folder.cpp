/*
 * Points the picture store at the first candidate folder that holds one known picture, and tells
 * the caller whether what it drew is out of date.
 */
#include "edit/picture_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include "game/controls.h"

namespace zorblax::edit {

bool PictureFolder::lookFor(const QString& levelPath) {
    QStringList candidates;
    if (!levelPath.isEmpty()) candidates << QFileInfo(levelPath).absolutePath();
    candidates << QDir::currentPath();
    const QDir app(QCoreApplication::applicationDirPath());
    candidates << app.filePath("../share/games/zorblax") << app.filePath("../share/zorblax");
#ifdef ZORBLAX_DATA_DIR
    candidates << QStringLiteral(ZORBLAX_DATA_DIR);
#endif
    // a folder with the melon's picture is taken to hold them all
    const QString melon = QString::fromLatin1(pictures::kMelon.data(), static_cast<qsizetype>(pictures::kMelon.size()));
    QString found;
    for (const QString& dir : candidates)
        if (QFileInfo::exists(QDir(dir).filePath(melon))) {
            found = QDir(dir).absolutePath();
            break;
        }
    // A failed search does not stop here even when the last one failed too: the store is set to
    // the working folder again, which may have changed since, and the caller redraws.
    if (found == path_ && !found.isEmpty()) return false;
    path_ = found;
    store_.setFolder(found.isEmpty() ? QDir::currentPath() : found);
    return true;
}

}  // namespace zorblax::edit
