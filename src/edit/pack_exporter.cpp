/*
 * Builds a pack from a snapshot of levels and writes it to one file, reporting the outcome as a
 * value. PackExporter runs exportPack on a worker thread, one at a time, and a future watcher
 * passes the result back as a signal.
 */
#include "edit/pack_exporter.h"

#include <QtConcurrent/QtConcurrentRun>

#include "pack/pack_writer.h"

namespace zorblax::edit {

ExportResult exportPack(const LevelFolder& levels, const MakeOptions& options, const QString& path) {
    ExportResult result;
    try {
        const MadePack made = make_pack(levels, options);
        // Checked before save_pack, so a file already at the path is not touched when a proof is
        // lacking.
        if (!made.unproven.empty()) {
            QStringList lines;
            for (const std::string& level : made.unproven) lines << QString::fromStdString(level);
            result.message = QObject::tr("No pack was written: %n level(s) not proven.\n", nullptr,
                                         static_cast<int>(made.unproven.size())) +
                             lines.join('\n');
            return result;
        }
        save_pack(made.pack, path.toStdString());
        QStringList notes;
        for (const std::string& note : made.notes) notes << QString::fromStdString(note);
        result.written = true;
        result.message = notes.join('\n');
    } catch (const std::exception& failure) {
        result.message = QObject::tr("The pack could not be written: %1").arg(QString::fromUtf8(failure.what()));
    }
    return result;
}

PackExporter::PackExporter(QObject* parent) : QObject(parent) {
    connect(&watcher_, &QFutureWatcher<ExportResult>::finished, this, [this] { emit finished(watcher_.result()); });
}

PackExporter::~PackExporter() {
    // Disconnected first, so that no result is announced from an object being destroyed, then
    // waits for the worker.
    watcher_.disconnect(this);
    watcher_.waitForFinished();
}

bool PackExporter::start(const LevelFolder& levels, const MakeOptions& options, const QString& path) {
    if (running()) return false;
    // The lambda holds its own copies, so the pack can be edited on during the export without the
    // worker seeing it.
    watcher_.setFuture(QtConcurrent::run([levels, options, path] { return exportPack(levels, options, path); }));
    return true;
}

}  // namespace zorblax::edit
