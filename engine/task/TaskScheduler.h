#pragma once
// Resumes waiting tasks from the frame loop and keeps every live task frame, so that none outlives the world.
//
// Resuming never nests: a task that finishes while another resumption runs queues its awaiting task, which
// runs when the current one returns (a deep chain of finishing tasks stays flat on the stack). Each phase
// walks the waits that existed when it began; a wait begun during the walk is seen by the next phase.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "engine/task/CancelToken.h"

namespace engine {

class WorkerJob;
class WorkerPool;
namespace detail {
struct PromiseBase;
}

class TaskScheduler {
public:
    TaskScheduler();
    ~TaskScheduler();
    TaskScheduler(const TaskScheduler&) = delete;
    TaskScheduler& operator=(const TaskScheduler&) = delete;

    // The scheduler of the live world, or null.
    static TaskScheduler* Current() { return current_; }

    // Frame phase 6: resumes cancelled tasks, then tasks whose waits are over.
    void Update();
    // Frame phase 11: resumes cancelled tasks, then end-of-frame waits.
    void EndOfFrame();
    // Destroys every suspended frame, forgotten or not, without resuming it, and stops the worker threads.
    void Shutdown();

    // Blocks until every job handed to a worker has returned (its task still resumes at the next phase 6).
    void WaitForWorkers();
    // Frames alive: suspended, running, or finished and still held by a Task.
    size_t LiveTaskCount() const { return liveCount_; }
    size_t WaitCount() const { return waits_.size() - deadWaits_; }

    // Internals for tasks and awaitables. Suspend* return false when the task's token is already cancelled.
    void Link(detail::PromiseBase& promise);
    void Unlink(detail::PromiseBase& promise);
    bool SuspendDelay(detail::PromiseBase& promise, float seconds, bool realtime);
    bool SuspendNextFrame(detail::PromiseBase& promise);
    bool SuspendEndOfFrame(detail::PromiseBase& promise);
    bool SuspendUntil(detail::PromiseBase& promise, std::function<bool()> predicate);
    bool SuspendOnWorker(detail::PromiseBase& promise, std::shared_ptr<WorkerJob> job);
    void Resume(detail::PromiseBase& promise);

private:
    enum class WaitKind : uint8_t { ScaledTime, RealTime, Frame, EndOfFrame, Predicate, Worker, Orphaned };
    struct Wait {
        uint64_t seq = 0;                        // registration order; waits_ is sorted by it
        detail::PromiseBase* promise = nullptr;  // null once the wait is over
        WaitKind kind = WaitKind::Frame;
        bool cancelled = false;
        uint64_t cancelOrder = 0;
        double deadline = 0;  // seconds on its clock, or a frame number
        std::function<bool()> predicate;
        std::shared_ptr<WorkerJob> job;
        std::exception_ptr error;  // from the predicate
        CancelToken token = CancelToken::None();
        int cancelRegistration = 0;
    };

    bool Add(detail::PromiseBase& promise, Wait wait);
    void Orphan(detail::PromiseBase& promise);
    Wait* Find(uint64_t seq);
    void Drop(Wait& wait);
    void MarkCancelled(uint64_t seq);
    void RunPhase(bool endOfFrame);
    void RunOne(detail::PromiseBase& promise);
    void DestroyFrame(detail::PromiseBase& promise);

    static TaskScheduler* current_;

    std::vector<Wait> waits_;
    size_t deadWaits_ = 0;
    uint64_t nextSeq_ = 1;
    uint64_t nextCancelOrder_ = 1;
    int walking_ = 0;  // waits_ is not compacted during a walk
    std::vector<detail::PromiseBase*> ready_;
    size_t readyHead_ = 0;
    bool draining_ = false;
    detail::PromiseBase* live_ = nullptr;
    size_t liveCount_ = 0;
    bool shuttingDown_ = false;
    std::unique_ptr<WorkerPool> pool_;
};

}  // namespace engine
