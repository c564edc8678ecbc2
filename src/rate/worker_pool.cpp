#include "rate/worker_pool.h"

#include <algorithm>

namespace zorblax {

WorkerPool::WorkerPool(unsigned threads) {
    const unsigned extra = std::max(threads, 1u) - 1;
    workers_.reserve(extra);
    for (unsigned w = 1; w <= extra; ++w) workers_.emplace_back([this, w] { work(w); });
}

WorkerPool::~WorkerPool() {
    {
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
        mine = std::current_exception();
    }
    std::unique_lock lock(mutex_);
    done_.wait(lock, [&] { return busy_ == 0; });
    job_ = nullptr;
    if (mine) std::rethrow_exception(mine);
    if (failure_) std::rethrow_exception(failure_);
}

void WorkerPool::work(unsigned worker) {
    unsigned long long seen = 0;
    for (;;) {
        const std::function<void(unsigned)>* job = nullptr;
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
            if (--busy_ == 0) done_.notify_one();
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
