#pragma once
// The canvas tools: each turns presses, drags and releases of the left mouse button into
// undo commands on the document, and says how the window should offer it. Points are in
// twips.

#include <QCoreApplication>
#include <QKeySequence>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <vector>

#include "edit/edit_commands.h"

namespace zorblax::edit {

class LevelCanvas;

// How a tool is offered in the Tools menu and on the tool bar: the action's object name,
// its text, a tooltip that says how the tool is used, and the key that picks it.
struct ToolDescription {
    const char* name;
    QString text, tip;
    QKeySequence key;
};

class CanvasTool {
    Q_DECLARE_TR_FUNCTIONS(CanvasTool)
public:
    virtual ~CanvasTool() = default;
    virtual ToolDescription description() const = 0;
    virtual void press(LevelCanvas& canvas, QPointF at, Qt::KeyboardModifiers mods) = 0;
    virtual void move(LevelCanvas&, QPointF, Qt::KeyboardModifiers) {}
    virtual void release(LevelCanvas&, QPointF, Qt::KeyboardModifiers) {}
    // Drawn above the level, in widget pixels: a rubber band, a box being drawn.
    virtual void paintOverlay(QPainter&, const LevelCanvas&) const {}
};

// Selects, moves, and resizes a single selected box by its handles; a drag on empty
// ground selects with a rubber band. Shift adds to the selection or takes from it.
class SelectTool : public CanvasTool {
public:
    ToolDescription description() const override;
    void press(LevelCanvas& canvas, QPointF at, Qt::KeyboardModifiers mods) override;
    void move(LevelCanvas& canvas, QPointF at, Qt::KeyboardModifiers mods) override;
    void release(LevelCanvas& canvas, QPointF at, Qt::KeyboardModifiers mods) override;
    void paintOverlay(QPainter& p, const LevelCanvas& canvas) const override;

    // The handles of a box, in twips: corners and the middles of the sides. `handle`
    // numbers them 0-7 from the top-left going round clockwise.
    static std::vector<QPointF> handles(const QRectF& box);

private:
    enum class Drag { None, Move, Resize, Band };
    Drag drag_ = Drag::None;
    QPointF from_, to_;
    int handle_ = -1;
    int gesture_ = 0;
    bool moved_ = false;
    ItemRef anchor_;                 // the item whose corner snaps to the grid
    std::vector<ItemChange> start_;  // the dragged items as they stood at the press
    ItemSet bandBase_;               // the selection a Shift rubber band adds to
};

// Draws a new box; a click without a drag makes a box of a usual size there.
class BoxTool : public CanvasTool {
public:
    ToolDescription description() const override;
    void press(LevelCanvas& canvas, QPointF at, Qt::KeyboardModifiers mods) override;
    void move(LevelCanvas& canvas, QPointF at, Qt::KeyboardModifiers mods) override;
    void release(LevelCanvas& canvas, QPointF at, Qt::KeyboardModifiers mods) override;
    void paintOverlay(QPainter& p, const LevelCanvas& canvas) const override;

private:
    bool drawing_ = false;
    QPointF from_, to_;
};

// Puts a melon where the pointer is, centred on it.
class MelonTool : public CanvasTool {
public:
    ToolDescription description() const override;
    void press(LevelCanvas& canvas, QPointF at, Qt::KeyboardModifiers mods) override;
};

// Puts the player's start where the pointer is; dragging carries it along.
class StartTool : public CanvasTool {
public:
    ToolDescription description() const override;
    void press(LevelCanvas& canvas, QPointF at, Qt::KeyboardModifiers mods) override;
    void move(LevelCanvas& canvas, QPointF at, Qt::KeyboardModifiers mods) override;
    void release(LevelCanvas&, QPointF, Qt::KeyboardModifiers) override { dragging_ = false; }

private:
    void place(LevelCanvas& canvas, QPointF at);
    bool dragging_ = false;
    int gesture_ = 0;
};

// Edits that the menus and keys make on the selection.
namespace selection_edits {
void deleteSelected(LevelDocument& doc);
void toggleGuards(LevelDocument& doc);
void moveSelected(LevelDocument& doc, float dx, float dy, int gesture = 0);
}  // namespace selection_edits

}  // namespace zorblax::edit
