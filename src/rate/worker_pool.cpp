/*
 * Runs one job at a time on a fixed set of threads and the caller. run_on_all publishes the job
 * under the mutex, raises round_, does share 0 itself and waits for busy_ to reach zero; a worker
 * knows a new job by a round_ it has not yet run. Both sides spin briefly, then settle the matter
 * under the mutex. There is one slot for the job, its count and its failure, so calls must not
 * overlap or nest.
 */
#include "rate/worker_pool.h"

#include <algorithm>

namespace zorblax {

namespace {

// Times a thread looks again before it sleeps, waiting for work or for the others to
// finish: the rater hands out work every millisecond or so, and waking a sleeping
// thread takes tens of microseconds.
constexpr int kSpins = 20000;

// The answer is only a hint: callers ignore it and test again under the mutex, sleeping if the
// spin ran out.
template <typename Ready>
bool spin_until(Ready ready) {
    for (int i = 0; i < kSpins; ++i) {
        if (ready()) return true;
#if defined(__x86_64__) || defined(__i386__)
        __builtin_ia32_pause();
#endif
    }
    return false;
}

}  // namespace

WorkerPool::WorkerPool(unsigned threads) {
    // The caller counts as a thread: 4 starts workers 1 to 3, and 0 is taken as 1.
    const unsigned extra = std::max(threads, 1u) - 1;
    workers_.reserve(extra);
    for (unsigned w = 1; w <= extra; ++w) workers_.emplace_back([this, w] { work(w); });
}

WorkerPool::~WorkerPool() {
    {
        // Set under the mutex, so that a worker between its test and its sleep cannot miss the
        // wake-up.
        const std::lock_guard lock(mutex_);
        closing_ = true;
    }
    start_.notify_all();
    for (std::thread& t : workers_) t.join();
}

unsigned WorkerPool::machine_threads() { return std::max(std::thread::hardware_concurrency(), 1u); }

void WorkerPool::run_on_all(const std::function<void(unsigned)>& job) {
    if (workers_.empty()) {
        job(0);
        return;
    }
    {
        const std::lock_guard lock(mutex_);
        // Only the address is kept; it stays valid because this call does not return before every
        // worker is done.
        job_ = &job;
        busy_ = static_cast<unsigned>(workers_.size());
        failure_ = nullptr;
        ++round_;
    }
    start_.notify_all();
    std::exception_ptr mine;
    try {
        job(0);
    } catch (...) {
        // Held back, since leaving now could destroy the job while workers still run it.
        mine = std::current_exception();
    }
    spin_until([&] { return busy_.load(std::memory_order_acquire) == 0; });
    std::unique_lock lock(mutex_);
    done_.wait(lock, [&] { return busy_.load() == 0; });
    job_ = nullptr;
    if (mine) std::rethrow_exception(mine);
    if (failure_) std::rethrow_exception(failure_);
}

void WorkerPool::work(unsigned worker) {
    unsigned long long seen = 0;
    for (;;) {
        const std::function<void(unsigned)>* job = nullptr;
        spin_until([&] {
            return closing_.load(std::memory_order_acquire) || round_.load(std::memory_order_acquire) != seen;
        });
        {
            std::unique_lock lock(mutex_);
            start_.wait(lock, [&] { return closing_ || round_ != seen; });
            if (closing_) return;
            seen = round_;
            job = job_;
        }
        std::exception_ptr failed;
        try {
            (*job)(worker);
        } catch (...) {
            failed = std::current_exception();
        }
        {
            const std::lock_guard lock(mutex_);
            if (failed && !failure_) failure_ = failed;
            // fetch_sub gives the old count, so 1 marks the last worker.
            if (busy_.fetch_sub(1, std::memory_order_acq_rel) == 1) done_.notify_one();
        }
    }
}

void run_shared(WorkerPool* pool, const std::function<void(unsigned worker, unsigned workers)>& job) {
    if (pool == nullptr || pool->threads() == 1) {
        job(0, 1);
        return;
    }
    const unsigned workers = pool->threads();
    pool->run_on_all([&](unsigned worker) { job(worker, workers); });
}

}  // namespace zorblax
