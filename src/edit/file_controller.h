#pragma once
// The level's file: new, open, save and save as, the recent files, and asking whether to
// save changes before they would be lost. Opening and saving say how it went.

#include <QObject>
#include <QString>

class QAction;
class QMenu;
class QWidget;

namespace zorblax::edit {

class EditorMessages;
class LevelDocument;
class PictureFolder;

class FileController : public QObject {
    Q_OBJECT
public:
    // Adds the actions "new", "open", "save" and "save_as" to `window`, which also parents
    // the dialogs and the menu of recent files.
    FileController(LevelDocument& doc, const PictureFolder& pictures, EditorMessages& messages, QWidget* window);

    QMenu* recentMenu() const { return recentMenu_; }

    // Opens `path` as the level being edited; a file the game cannot read shows why.
    bool openFile(const QString& path);
    bool saveTo(const QString& path);  // false (with a message) when refused or failed
    // True when the changes were saved or may be dropped; false when the level maker
    // cancelled, and what was about to happen must not.
    bool maybeSave();

signals:
    void newLevelBegun();
    void fileOpened();  // the document holds the opened level and its path

private:
    void newLevel();
    void openDialog();
    bool save();
    bool saveAsDialog();
    void rememberRecent(const QString& path);
    void refreshRecent();
    void refreshSaveTip();

    LevelDocument& doc_;
    const PictureFolder& pictures_;
    EditorMessages& messages_;
    QWidget* window_;
    QAction* save_;
    QMenu* recentMenu_;
};

}  // namespace zorblax::edit
