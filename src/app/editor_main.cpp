// zorblax-edit [FILE]: the level editor.

#include <QApplication>
#include <QCommandLineParser>

#include "edit/editor_window.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("zorblax-edit");
    QApplication::setOrganizationName("zorblax");
    QApplication::setApplicationDisplayName("ZORBLAX! level editor");

    QCommandLineParser args;
    args.setApplicationDescription("Makes and changes ZORBLAX! levels, proves them winnable and plays them.");
    args.addHelpOption();
    args.addPositionalArgument("FILE", "a level file to open, such as lvl12.txt");
    args.process(app);

    zorblax::edit::EditorWindow window;
    if (!args.positionalArguments().isEmpty()) window.openFile(args.positionalArguments().first());
    window.show();
    return app.exec();
}
