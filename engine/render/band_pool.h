#pragma once
// A small fixed set of threads that draw the bands of a frame. Each band is drawn by exactly one
// thread and bands never share pixels, so the picture does not depend on which thread drew what.
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace eng {

class BandPool {
public:
    // Threads drawing at once, the caller's included; 1 draws everything on the caller's thread.
    explicit BandPool(int threads);
    ~BandPool();
    BandPool(const BandPool&) = delete;
    BandPool& operator=(const BandPool&) = delete;

    int threads() const { return static_cast<int>(workers_.size()) + 1; }

    // Calls fn(band) once for each band in [0, bands) and returns when all have returned. The first
    // exception a band throws (too little memory for a huge frame) is thrown on here once all bands
    // are done: thrown on a drawing thread it would end the process.
    void run(int bands, const std::function<void(int)>& fn);

    // As many as the machine has cores, at most 8 (a phone's); 1 where there are no threads.
    static int default_threads();

private:
    void work();
    void take_bands(std::unique_lock<std::mutex>& lock);

    std::vector<std::thread> workers_;
    std::mutex mutex_;
    std::condition_variable start_, done_;
    const std::function<void(int)>* job_ = nullptr;
    std::exception_ptr failure_;
    int bands_ = 0, next_ = 0, finished_ = 0;
    std::uint64_t generation_ = 0;
    bool stopping_ = false;
};

}  // namespace eng
