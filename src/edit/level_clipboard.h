#pragma once
// Cut, copy and paste of boxes and melons through the system clipboard, in a form of our
// own (and as plain text beside it, for a look at what was copied).

#include <QObject>

class QWidget;

namespace zorblax::edit {

class EditorMessages;
class LevelCanvas;
class LevelDocument;

class LevelClipboard : public QObject {
    Q_OBJECT
public:
    // Adds the actions "copy", "cut" and "paste" to `window`.
    LevelClipboard(LevelDocument& doc, const LevelCanvas& canvas, EditorMessages& messages, QWidget* window);

private:
    void copy();
    void paste();

    LevelDocument& doc_;
    const LevelCanvas& canvas_;
    EditorMessages& messages_;
    int pasteCount_ = 0;  // pastes since the last copy
};

}  // namespace zorblax::edit
