#pragma once

#include "store/checked_copy.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

// Makes copies of the shop's file one after the other on a thread of its own, so that no key
// waits for one. Each copy has connections of its own, which stay open from its first step to
// its last.
class CopyQueue {
public:
    using Copy = std::function<CheckedCopy(const std::atomic<bool>& stop)>;
    // Told on the copying thread.
    using Done = std::function<void(const CheckedCopy&)>;

    CopyQueue() = default;
    CopyQueue(const CopyQueue&) = delete;
    CopyQueue& operator=(const CopyQueue&) = delete;
    // Stops the copy under way, leaving no copy of it, drops those waiting, and waits for the
    // thread to end.
    ~CopyQueue();

    void add(Copy copy, Done done);

private:
    void work();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::pair<Copy, Done>> waiting_;
    bool ending_ = false;
    std::atomic<bool> stop_ = false;
    std::thread worker_;
};
