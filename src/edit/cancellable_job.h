#pragma once
// One long job at a time on a worker thread (a proof, a rating) that the editor can stop:
// starting another cancels the one running and waits for it to stop at its next turn, and
// the job's result comes back on the thread that owns this, through `finished`.

#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>
#include <atomic>
#include <functional>
#include <memory>
#include <utility>

namespace zorblax::edit {

template <typename Result>
class CancellableJob {
public:
    explicit CancellableJob(std::function<void(const Result&)> finished) {
        QObject::connect(&watcher_, &QFutureWatcher<Result>::finished, &watcher_,
                         [this, finished = std::move(finished)] { finished(watcher_.result()); });
    }
    ~CancellableJob() {  // cancels a running job and waits for it to stop, reporting nothing
        cancel();
        watcher_.disconnect();
        watcher_.waitForFinished();
    }
    CancellableJob(const CancellableJob&) = delete;
    CancellableJob& operator=(const CancellableJob&) = delete;

    bool running() const { return watcher_.isRunning(); }
    void cancel() {
        if (cancel_) cancel_->store(true);
    }
    // Runs `work` on a worker thread once the job before it has stopped; `work` is told
    // through the flag it is given when it should stop.
    void start(std::function<Result(const std::atomic<bool>& cancel)> work) {
        cancel();
        watcher_.waitForFinished();
        cancel_ = std::make_shared<std::atomic<bool>>(false);
        watcher_.setFuture(QtConcurrent::run([work = std::move(work), stop = cancel_] { return work(*stop); }));
    }

private:
    QFutureWatcher<Result> watcher_;
    std::shared_ptr<std::atomic<bool>> cancel_;
};

}  // namespace zorblax::edit
