/*
 * Creates, names and registers an action of the window.
 */
#include "edit/window_action.h"

#include <QWidget>

namespace zorblax::edit {

QAction* addWindowAction(QWidget* window, const char* name, const QString& text, const QString& tip,
                         const QKeySequence& key) {
    auto* a = new QAction(text, window);
    a->setObjectName(QString::fromLatin1(name));
    a->setToolTip(tip);
    a->setStatusTip(tip);
    if (!key.isEmpty()) a->setShortcut(key);
    // The parent passed to the constructor settles only ownership; adding the action to the widget
    // makes its shortcut work there.
    window->addAction(a);
    return a;
}

}  // namespace zorblax::edit
