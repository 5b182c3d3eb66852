/*
 * Shares numbered bands between the calling thread and sleeping workers. run publishes the job and
 * raises generation_ under the mutex, wakes helpers and takes bands itself, then waits until
 * finished_ reaches bands_, so fn outlives its last call. The job and counters are shared, so runs
 * must not overlap or nest.
 */
#include "engine/render/band_pool.h"

#include <algorithm>
#include <utility>

namespace eng {

namespace {

constexpr int kMaxThreads = 8;

}  // namespace

BandPool::BandPool(int threads) {
    // The caller draws too: 4 threads means 3 workers, and 1 or less means none.
    const int extra = std::clamp(threads, 1, kMaxThreads) - 1;
    workers_.reserve(static_cast<std::size_t>(extra));
    for (int i = 0; i < extra; ++i) workers_.emplace_back([this] { work(); });
}

BandPool::~BandPool() {
    {
        // Set under the lock, so a worker about to sleep cannot miss it.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    start_.notify_all();
    for (std::thread& t : workers_) t.join();
}

int BandPool::default_threads() {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    return 1;
#else
    // hardware_concurrency may report 0, which becomes 1.
    return std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, kMaxThreads);
#endif
}

// Takes bands until none is left, running each without the lock.
void BandPool::take_bands(std::unique_lock<std::mutex>& lock) {
    while (next_ < bands_) {
        const int band = next_++;
        lock.unlock();
        std::exception_ptr failed;
        try {
            (*job_)(band);
        } catch (...) {
            // Caught so that the band still counts as finished; otherwise run would wait forever.
            failed = std::current_exception();
        }
        lock.lock();
        if (failed && !failure_) failure_ = failed;
        ++finished_;
    }
}

void BandPool::work() {
    std::unique_lock lock(mutex_);
    std::uint64_t seen = 0;
    for (;;) {
        start_.wait(lock, [&] { return stopping_ || generation_ != seen; });
        if (stopping_) return;
        // A worker that wakes late finds no bands left and sleeps again.
        seen = generation_;
        take_bands(lock);
        if (finished_ == bands_) done_.notify_all();
    }
}

void BandPool::run(int bands, const std::function<void(int)>& fn) {
    if (bands <= 0) return;
    if (workers_.empty() || bands == 1) {
        for (int b = 0; b < bands; ++b) fn(b);
        return;
    }
    std::unique_lock lock(mutex_);
    job_ = &fn;
    bands_ = bands;
    next_ = finished_ = 0;
    ++generation_;
    // Only as many threads as there are bands for besides the caller's: a frame of little work
    // leaves the others asleep.
    const auto helpers = static_cast<std::size_t>(bands - 1);
    if (helpers >= workers_.size())
        start_.notify_all();
    else
        for (std::size_t i = 0; i < helpers; ++i) start_.notify_one();
    take_bands(lock);
    done_.wait(lock, [&] { return finished_ == bands_; });
    job_ = nullptr;
    // Emptied while rethrowing, so the next run does not throw it again.
    if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
}

}  // namespace eng
