/*
 * Runs queued jobs on threads that the first Submit starts. One mutex guards the queue, the busy
 * count and the stop flag; each thread releases it while its job runs. Stopping is final, and a
 * second Stop finds nothing to join.
 */
#include "engine/task/WorkerPool.h"

namespace engine {

WorkerPool::WorkerPool(int threadCount) : threadCount_(threadCount < 1 ? 1 : threadCount) {}

WorkerPool::~WorkerPool() {
    Stop();
}

bool WorkerPool::Submit(std::shared_ptr<WorkerJob> job) {
    {
        std::lock_guard lock(mutex_);
        if (stopped_) return false;
        if (threads_.empty())
            for (int i = 0; i < threadCount_; ++i) threads_.emplace_back([this] { Loop(); });
        queue_.push_back(std::move(job));
    }
    wake_.notify_one();
    return true;
}

void WorkerPool::WaitIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return queue_.empty() && busy_ == 0; });
}

void WorkerPool::Stop() {
    std::vector<std::thread> threads;
    std::deque<std::shared_ptr<WorkerJob>> dropped;
    {
        std::lock_guard lock(mutex_);
        stopped_ = true;
        // Swapped out so that dropped jobs are destroyed after the mutex is released.
        dropped.swap(queue_);
        threads.swap(threads_);
    }
    wake_.notify_all();
    idle_.notify_all();
    for (auto& thread : threads) thread.join();
}

void WorkerPool::Loop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopped_ || !queue_.empty(); });
        // Stop sets the flag and empties the queue under one lock, so an empty queue here means
        // stop.
        if (queue_.empty()) return;  // stopped
        std::shared_ptr<WorkerJob> job = std::move(queue_.front());
        queue_.pop_front();
        ++busy_;
        lock.unlock();
        job->Run();
        job->done_.store(true, std::memory_order_release);
        // Released before locking, so a job's destructor does not run under the mutex.
        job.reset();
        lock.lock();
        --busy_;
        idle_.notify_all();
    }
}

}  // namespace engine
