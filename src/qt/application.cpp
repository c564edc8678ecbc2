#include "qt/application.h"

#include <QApplication>
#include <QStyleFactory>

#include "qt/compositor_frames.h"
#include "qt/game_fonts.h"

namespace zorblax::qt {

void prepareApplication(QApplication& app) {
    QApplication::setApplicationName("zorblax");
    QApplication::setApplicationDisplayName("ZORBLAX!");
    if (QStyle* fusion = QStyleFactory::create("Fusion")) QApplication::setStyle(fusion);
    QApplication::setFont(interfaceFont());
    app.setQuitOnLastWindowClosed(true);
    leaveFramesToCompositor();  // before the first window: spares a GPU context on Wayland
}

}  // namespace zorblax::qt
