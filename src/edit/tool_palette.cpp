/*
 * Makes a checkable action for each tool; choosing one hands that tool to the canvas.
 */
#include "edit/tool_palette.h"

#include <QAction>
#include <QActionGroup>

#include "edit/level_canvas.h"
#include "edit/window_action.h"

namespace zorblax::edit {

ToolPalette::ToolPalette(LevelCanvas& canvas, QWidget* window) : QObject(window) {
    auto* group = new QActionGroup(window);
    for (CanvasTool* tool : std::initializer_list<CanvasTool*>{&select_, &box_, &melon_, &start_}) {
        const ToolDescription d = tool->description();
        QAction* a = addWindowAction(window, d.name, d.text, d.tip, d.key);
        a->setCheckable(true);
        group->addAction(a);
        connect(a, &QAction::triggered, this, [&canvas, tool] { canvas.setTool(tool); });
        actions_.append(a);
    }
    // setChecked does not emit triggered, so the canvas must be given the tool directly. The front
    // action is the select tool's, as the loop starts there.
    actions_.front()->setChecked(true);
    canvas.setTool(&select_);
}

}  // namespace zorblax::edit
