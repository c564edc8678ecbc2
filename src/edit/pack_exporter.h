#pragma once
// Export Pack: makes a .zorblax file from the pack's levels through the same library code
// as zorblax-pack make (every level proven, proofs played, unrated levels rated), on a
// worker thread, since the solver and the rating may take a while on each level.

#include <QFutureWatcher>
#include <QObject>
#include <QString>

#include "pack/folder_reader.h"
#include "pack/pack_maker.h"

namespace zorblax::edit {

struct ExportResult {
    bool written = false;
    QString message;  // what went wrong, or a note on what was made
};

// Runs on the calling thread: make_pack, then save_pack to `path` when every level is
// proven, exactly as zorblax-pack make does with the same options.
ExportResult exportPack(const LevelFolder& levels, const MakeOptions& options, const QString& path);

class PackExporter : public QObject {
    Q_OBJECT
public:
    explicit PackExporter(QObject* parent = nullptr);
    ~PackExporter() override;  // waits for an export under way: a half-made pack is never left

    bool running() const { return watcher_.isRunning(); }
    // False when an export is already under way.
    bool start(const LevelFolder& levels, const MakeOptions& options, const QString& path);

signals:
    void finished(const zorblax::edit::ExportResult& result);

private:
    QFutureWatcher<ExportResult> watcher_;
};

}  // namespace zorblax::edit
