#pragma once
// Cut, copy and paste through the system clipboard, always as plain text so that it can
// go through a chat message: boxes and melons as lines (item_text.h), placed round the
// pointer when pasted, and the whole level as its file's text, checked as the game would
// read it before anything changes.

#include <QObject>

class QAction;
class QWidget;

namespace zorblax::edit {

class EditorMessages;
class LevelCanvas;
class LevelDocument;

class LevelClipboard : public QObject {
    Q_OBJECT
public:
    // Adds the actions "copy", "cut", "paste", "copy_level" and "paste_level" to `window`.
    LevelClipboard(LevelDocument& doc, const LevelCanvas& canvas, EditorMessages& messages, QWidget* window);

private:
    bool copy();
    void paste();
    void copyLevel();
    void pasteLevel();
    void selectionChanged();

    LevelDocument& doc_;
    const LevelCanvas& canvas_;
    EditorMessages& messages_;
    QAction* copy_;
    QAction* cut_;
};

}  // namespace zorblax::edit
