#pragma once
// The canvas tools and the choice among them: one checkable action a tool, made from the
// tool's own description, of which one is checked, and that tool is the canvas's.

#include <QList>
#include <QObject>

#include "edit/canvas_tools.h"

class QAction;
class QWidget;

namespace zorblax::edit {

class ToolPalette : public QObject {
    Q_OBJECT
public:
    // Adds an action a tool to `window`; the select tool is the canvas's from the start.
    ToolPalette(LevelCanvas& canvas, QWidget* window);

    // In the order of the Tools menu and the tool bar.
    const QList<QAction*>& actions() const { return actions_; }

private:
    SelectTool select_;
    BoxTool box_;
    MelonTool melon_;
    StartTool start_;
    QList<QAction*> actions_;
};

}  // namespace zorblax::edit
