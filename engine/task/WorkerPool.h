#pragma once
// A few threads that run jobs handed over by RunOnWorker. Started on first use; Stop drops the jobs not yet
// begun, waits for the running ones and joins the threads.
#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

// A unit of work for the pool. Done() turns true (with release order) once Run has returned.
class WorkerJob {
public:
    virtual ~WorkerJob() = default;
    // Runs on a worker thread; must not throw.
    virtual void Run() noexcept = 0;
    bool Done() const { return done_.load(std::memory_order_acquire); }

private:
    friend class WorkerPool;
    std::atomic<bool> done_{false};
};

class WorkerPool {
public:
    explicit WorkerPool(int threadCount = 2);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // False once stopped (the job will never run).
    bool Submit(std::shared_ptr<WorkerJob> job);
    // Blocks until every submitted job has run.
    void WaitIdle();
    void Stop();

private:
    void Loop();

    const int threadCount_;
    std::mutex mutex_;
    std::condition_variable wake_;  // a job was queued, or stop
    std::condition_variable idle_;  // a job ended
    std::deque<std::shared_ptr<WorkerJob>> queue_;
    int busy_ = 0;
    bool stopped_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace engine
