#pragma once
// Test from here: plays the level in the real game with the player's start moved to a
// point of the canvas, the one under the pointer, without touching the document. Offered
// as an action with a shortcut and in the canvas's context menu.

#include <QObject>
#include <QPointF>
#include <optional>

#include "level/level_file.h"

class QAction;
class QWidget;

namespace zorblax::edit {

class EditorMessages;
class GameLauncher;
class LevelCanvas;
class LevelDocument;
class PictureFolder;

// `level` with the player's start placed so that the player's middle is at `twips`, or
// nothing when the start would fall outside the numbers a level file holds.
std::optional<LevelData> startingAt(const LevelData& level, QPointF twips);

class TestFromHere : public QObject {
    Q_OBJECT
public:
    // Adds the action "test_from_here" to `window` and the canvas's context menu.
    TestFromHere(LevelDocument& doc, LevelCanvas& canvas, GameLauncher& launcher, const PictureFolder& pictures,
                 EditorMessages& messages, QWidget* window);

    // Starts the game on the level with the player starting at `twips`.
    void testAt(QPointF twips);

private:
    void showMenu(const QPoint& widget);

    LevelDocument& doc_;
    LevelCanvas& canvas_;
    GameLauncher& launcher_;
    const PictureFolder& pictures_;
    EditorMessages& messages_;
    QAction* action_;
    std::optional<QPointF> pointer_;  // twips: where the pointer last was on the canvas
};

}  // namespace zorblax::edit
