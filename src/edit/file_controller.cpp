/*
 * Carries out what the level maker does with the level's file and keeps the list of recent files
 * in the settings. Asking and acting are separate: the menu entries that replace the level call
 * maybeSave() first, while openFile() and saveTo() do the work and report it without asking. The
 * document reads and writes the file itself; a success then updates the recent files and the
 * status line.
 */
#include "edit/file_controller.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QSettings>

#include "edit/editor_messages.h"
#include "edit/level_document.h"
#include "edit/picture_folder.h"
#include "edit/window_action.h"

namespace zorblax::edit {

namespace {

constexpr int kRecentFiles = 8;
const char* const kRecentKey = "recentFiles";
const char* const kFileFilter = "Level files (lvl*.txt);;Text files (*.txt);;All files (*)";

}  // namespace

FileController::FileController(LevelDocument& doc, const PictureFolder& pictures, EditorMessages& messages,
                               QWidget* window)
    : QObject(window), doc_(doc), pictures_(pictures), messages_(messages), window_(window) {
    connect(addWindowAction(window, "new", tr("&New"), tr("Start a new level from nothing"), QKeySequence::New),
            &QAction::triggered, this, &FileController::newLevel);
    connect(addWindowAction(window, "open", tr("&Open..."), tr("Open a level file"), QKeySequence::Open),
            &QAction::triggered, this, &FileController::openDialog);
    save_ = addWindowAction(window, "save", tr("&Save"),
                            tr("Save the level (refused while the game could not read it)"), QKeySequence::Save);
    connect(save_, &QAction::triggered, this, &FileController::save);
    connect(addWindowAction(window, "save_as", tr("Save &As..."), tr("Save the level under another name"),
                            QKeySequence::SaveAs),
            &QAction::triggered, this, &FileController::saveAsDialog);

    recentMenu_ = new QMenu(tr("Open &Recent"), window);
    refreshRecent();
    connect(&doc_, &LevelDocument::levelChanged, this, &FileController::refreshSaveTip);
    refreshSaveTip();
}

// An unchanged level passes without a question. Choosing Save hands on the result of save(), so a
// refused save or a file dialog closed without a name counts as no, just like Cancel, and the
// caller must keep the level. Discard says yes and leaves the changes in place for the caller to
// replace.
bool FileController::maybeSave() {
    if (!doc_.isModified()) return true;
    const auto answer = QMessageBox::question(window_, tr("Unsaved changes"),
                                              tr("The level has changes that are not saved. Save them?"),
                                              QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    if (answer == QMessageBox::Save) return save();
    return answer == QMessageBox::Discard;
}

void FileController::newLevel() {
    if (!maybeSave()) return;
    doc_.newLevel();
    emit newLevelBegun();
    messages_.tell(tr("A new level: the exit and the start. Draw boxes with B, melons with M."));
}

void FileController::openDialog() {
    if (!maybeSave()) return;
    const QString dir = doc_.filePath().isEmpty() ? pictures_.path() : QFileInfo(doc_.filePath()).absolutePath();
    const QString path = QFileDialog::getOpenFileName(window_, tr("Open a level"), dir, tr(kFileFilter));
    if (!path.isEmpty()) openFile(path);
}

// Does not ask about unsaved changes; that is the caller's part. On failure the recent files stay
// as they were and fileOpened is not emitted, so the view is not refitted.
bool FileController::openFile(const QString& path) {
    QString error;
    if (!doc_.open(path, error)) {
        messages_.refuse(tr("Cannot open the level"), error);
        return false;
    }
    rememberRecent(doc_.filePath());
    emit fileOpened();
    messages_.tell(tr("Opened %1").arg(QFileInfo(path).fileName()));
    return true;
}

bool FileController::save() {
    if (doc_.filePath().isEmpty()) return saveAsDialog();
    return saveTo(doc_.filePath());
}

// False for a closed dialog as well as for a failed save; maybeSave() relies on this to stop what
// was about to happen.
bool FileController::saveAsDialog() {
    // a new level is offered a level's name in the working folder, not beside the pictures
    const QString dir = doc_.filePath().isEmpty() ? QDir::current().filePath("lvl1.txt") : doc_.filePath();
    const QString path = QFileDialog::getSaveFileName(window_, tr("Save the level"), dir, tr(kFileFilter));
    return !path.isEmpty() && saveTo(path);
}

bool FileController::saveTo(const QString& path) {
    QString error;
    if (!doc_.save(path, error)) {
        messages_.refuse(tr("Not saved"), error);
        return false;
    }
    rememberRecent(doc_.filePath());
    messages_.tell(tr("Saved %1").arg(QFileInfo(path).fileName()));
    return true;
}

void FileController::rememberRecent(const QString& path) {
    QSettings settings;
    QStringList recent = settings.value(kRecentKey).toStringList();
    // Removed before it is put in front, so a path does not stand twice: opening c from a, b, c
    // gives c, a, b. With eight other paths stored, the last one drops out.
    recent.removeAll(path);
    recent.prepend(path);
    while (recent.size() > kRecentFiles) recent.removeLast();
    settings.setValue(kRecentKey, recent);
    refreshRecent();
}

void FileController::refreshRecent() {
    recentMenu_->clear();
    const QStringList recent = QSettings().value(kRecentKey).toStringList();
    for (const QString& path : recent) {
        QAction* a = recentMenu_->addAction(QFileInfo(path).fileName());
        a->setToolTip(path);
        // The path is captured by copy, as the list it comes from is gone by the time the entry is
        // chosen.
        connect(a, &QAction::triggered, this, [this, path] {
            if (maybeSave()) openFile(path);
        });
    }
    recentMenu_->setEnabled(!recent.isEmpty());
}

// The tip changes but the action stays enabled: a refusal comes from the document's own save, and
// saveTo() shows the reason.
void FileController::refreshSaveTip() {
    save_->setToolTip(doc_.faults().empty() ? tr("Save the level")
                                            : tr("Save is refused until the problems are put right"));
}

}  // namespace zorblax::edit
