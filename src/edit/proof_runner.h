#pragma once
// Proves a level winnable: runs the solver on a copy of the level on a worker thread,
// reports its progress, can be cancelled, and replays a found solution through the
// game's tick to get the route it takes.

#include <QObject>
#include <QString>
#include <atomic>
#include <memory>
#include <string>

#include "edit/level_canvas.h"
#include "edit/cancellable_job.h"
#include "level/level_file.h"
#include "solve/solver.h"

namespace zorblax::edit {

struct ProofResult {
    quint64 revision = 0;  // the document revision that was proved
    SolveOutcome outcome = SolveOutcome::Cancelled;
    QString why;                         // when not solved
    std::vector<int> melonsNeverTaken;   // when the solver gave up: numbered from 1
    std::shared_ptr<const Route> route;  // when solved
    std::uint64_t seed = 1;              // the guards' seed the keys win with
    std::string inputs;                  // when solved: "# seed S" and the input script, as a pack keeps a proof
    double seconds = 0;
    std::size_t states = 0;
};

// Runs on the calling thread; the editor calls it on a worker.
ProofResult proveLevel(const LevelData& level, quint64 revision, const SolverOptions& options);

class ProofRunner : public QObject {
    Q_OBJECT
public:
    explicit ProofRunner(QObject* parent = nullptr);
    ~ProofRunner() override;  // cancels a running proof and waits for it to stop

    bool running() const { return job_.running(); }
    void start(const LevelData& level, quint64 revision, double timeLimitSeconds);
    void cancel() { job_.cancel(); }

signals:
    void progress(double seconds, qulonglong states);  // from the worker, queued
    void finished(const zorblax::edit::ProofResult& result);

private:
    CancellableJob<ProofResult> job_;
};

}  // namespace zorblax::edit
