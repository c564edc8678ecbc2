#pragma once
// Threads that share the rater's independent pieces of work: the tries of a move, the
// two phases of the repertoire, the draws of the guards. Each piece writes only its own
// result, and the caller reads the results in order, so a rating is the same on any
// number of threads.

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace zorblax {

class WorkerPool {
public:
    // `threads` in all, the caller's own included: 1 runs everything on the caller.
    explicit WorkerPool(unsigned threads);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    unsigned threads() const { return static_cast<unsigned>(workers_.size()) + 1; }

    // Calls `job(worker)` once on each thread, the caller's as worker 0, and returns when
    // every call has returned. The jobs share out the work among themselves. A job that
    // throws: the first exception is thrown here once every call has returned.
    void run_on_all(const std::function<void(unsigned worker)>& job);

    // The threads a rating uses by default: every core the machine has.
    static unsigned machine_threads();

private:
    void work(unsigned worker);

    std::vector<std::thread> workers_;
    std::mutex mutex_;
    std::condition_variable start_, done_;
    const std::function<void(unsigned)>* job_ = nullptr;
    // counts the calls of run_on_all, so a worker runs each once
    std::atomic<unsigned long long> round_ = 0;
    std::atomic<unsigned> busy_ = 0;  // workers still running the current call's job
    std::atomic<bool> closing_ = false;
    std::exception_ptr failure_;
};

// Runs `job(worker, workers)` on every thread of `pool`, or once on the caller (as
// worker 0 of 1) without one: the job takes the pieces numbered worker, worker +
// workers, ..., so that each piece always falls to the same worker.
void run_shared(WorkerPool* pool, const std::function<void(unsigned worker, unsigned workers)>& job);

}  // namespace zorblax
