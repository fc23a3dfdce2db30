/*
 * Runs queued copy jobs one at a time on a thread that the first add starts; the mutex guards the
 * queue and ending_, while stop_ is atomic, so a running job can read it without the lock.
 */
#include "store/copy_queue.h"

CopyQueue::~CopyQueue()
{
    {
        const std::lock_guard lock(mutex_);
        ending_ = true;
        waiting_.clear();
    }
    stop_ = true;
    changed_.notify_all();
    if (worker_.joinable())
        worker_.join();
}

void CopyQueue::add(Copy copy, Done done)
{
    {
        const std::lock_guard lock(mutex_);
        waiting_.emplace_back(std::move(copy), std::move(done));
        if (!worker_.joinable())
            worker_ = std::thread(&CopyQueue::work, this);
    }
    changed_.notify_all();
}

void CopyQueue::work()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return ending_ || !waiting_.empty(); });
        if (ending_)
            return;
        auto [copy, done] = std::move(waiting_.front());
        waiting_.pop_front();
        // Released while the job runs, so that add and the destructor can take the mutex during a
        // long copy.
        lock.unlock();
        const CheckedCopy made = copy(stop_);
        if (done && made.result != CheckedCopy::Result::stopped)
            done(made);
        lock.lock();
    }
}
