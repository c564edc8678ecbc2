// zorblax-edit [FILE]: the level editor.

#include <QApplication>
#include <QCommandLineParser>
#include <QStringList>
#include <iostream>

#include "cli/usage_error.h"
#include "edit/editor_window.h"

namespace {

constexpr const char* kTool = "zorblax-edit";

// The argument as typed that Qt's parser reports as the unknown option `name` (given
// without its dashes), so that the complaint quotes what the user wrote.
QString typedOption(const QStringList& arguments, const QString& name) {
    for (const QString& argument : arguments.mid(1)) {
        QString bare = argument;
        while (bare.startsWith('-')) bare.remove(0, 1);
        if (argument.startsWith('-') && (bare == name || bare.startsWith(name + '='))) return argument;
    }
    return (name.size() == 1 ? "-" : "--") + name;
}

int usageError(const std::string& problem) {
    std::cerr << kTool << ": " << problem << "\nusage: " << kTool << " [FILE]\n";
    return zorblax::cli::kExitUsage;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication::setApplicationName(kTool);
    QCoreApplication::setOrganizationName("zorblax");
    QCoreApplication::setApplicationVersion(
        QString::fromUtf8(zorblax::cli::kVersion.data(), static_cast<qsizetype>(zorblax::cli::kVersion.size())));

    QCommandLineParser args;
    args.setApplicationDescription("Makes and changes ZORBLAX! levels, proves them winnable and plays them.");
    const QCommandLineOption help = args.addHelpOption();
    const QCommandLineOption version = args.addVersionOption();
    args.addPositionalArgument("FILE", "a level file to open, such as lvl12.txt", "[FILE]");

    // Help and the version need no screen: they are answered before the window's
    // application, which cannot start without one, exists.
    {
        QCoreApplication without_screen(argc, argv);
        args.parse(QCoreApplication::arguments());
        if (args.isSet(help)) args.showHelp(0);
        if (args.isSet(version)) {
            std::cout << zorblax::cli::version_line(kTool) << "\n";
            return 0;
        }
    }

    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName("ZORBLAX! level editor");
    // Parsed again now that Qt has taken its own options (-style, -platform) off the line.
    const QStringList arguments = QApplication::arguments();
    if (!args.parse(arguments)) {
        const QStringList unknown = args.unknownOptionNames();
        if (!unknown.isEmpty())
            return usageError(zorblax::cli::unexpected_argument(typedOption(arguments, unknown.first()).toStdString()));
        return usageError(args.errorText().toStdString());
    }
    if (args.positionalArguments().size() > 1)
        return usageError(zorblax::cli::unexpected_argument(args.positionalArguments().at(1).toStdString()));

    zorblax::edit::EditorWindow window;
    if (!args.positionalArguments().isEmpty()) window.openFile(args.positionalArguments().first());
    window.show();
    return app.exec();
}
