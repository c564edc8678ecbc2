#pragma once
// An action of the editor's window: found by its object name (the menus, the tool bar and
// the tests look it up so), its tooltip also shown in the status line, and its shortcut
// live wherever the window has focus.

#include <QAction>
#include <QKeySequence>
#include <QString>

class QWidget;

namespace zorblax::edit {

QAction* addWindowAction(QWidget* window, const char* name, const QString& text, const QString& tip,
                         const QKeySequence& key = QKeySequence());

}  // namespace zorblax::edit
