/*
 * Parks suspended coroutine frames in a wait list and resumes them from two calls per frame. The
 * Suspend functions build a Wait and pass it to Add, which appends it; RunPhase later gathers the
 * due entries, sorts them, drops each one and hands its frame to Resume. Waits are referred to by
 * sequence number, because user code run in between may grow the list or end entries. An ended
 * wait stays as a dead slot until the list is compacted or cleared. Nothing here takes a lock, and
 * worker results are picked up by polling WorkerJob::Done().
 */
#include "engine/task/TaskScheduler.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/core/World.h"
#include "engine/task/TaskCanceled.h"
#include "engine/task/TaskPromise.h"
#include "engine/task/WorkerPool.h"

namespace engine {

TaskScheduler* TaskScheduler::current_ = nullptr;

namespace {
// Sums of float frame deltas drift a little; a microsecond is far below any frame.
constexpr double kTimeEpsilon = 1e-6;
constexpr int kWorkerThreads = 2;

// Where in this frame's step a deadline passed, from 0 (at its start) to 1 (at its end).
double DueFraction(double deadline, double now, double delta) {
    // With now 10.0, delta 0.1 and deadline 9.95 the result is (9.95 - 9.9) / 0.1 = 0.5. A step of
    // no length returns 0 instead of dividing by it; the clamp covers deadlines older than the
    // step or let through early by kTimeEpsilon.
    if (delta <= 0) return 0;
    return std::clamp((deadline - (now - delta)) / delta, 0.0, 1.0);
}
}  // namespace

TaskScheduler::TaskScheduler() {
    if (current_) throw std::logic_error("Only one TaskScheduler may exist at a time");
    current_ = this;
}

TaskScheduler::~TaskScheduler() {
    // Cleared before any frame is destroyed, so destructors run from here on get null from
    // Current().
    current_ = nullptr;
    // Frames made after Shutdown (while the scenes went) go now.
    Shutdown();
    // Only frames that never suspended through an engine awaitable can be left; they must not reach back
    // here.
    for (detail::PromiseBase* p = live_; p; p = p->nextLive) p->scheduler = nullptr;
}

void TaskScheduler::Link(detail::PromiseBase& promise) {
    promise.scheduler = this;
    promise.prevLive = nullptr;
    promise.nextLive = live_;
    if (live_) live_->prevLive = &promise;
    live_ = &promise;
    ++liveCount_;
}

// Cuts the frame's ties before it goes or moves to another scheduler: its wait, its ready slots,
// the links to child and parent, then the live list.
void TaskScheduler::Unlink(detail::PromiseBase& promise) {
    if (promise.waitSeq)
        if (Wait* wait = Find(promise.waitSeq)) Drop(*wait);
    // Slots are nulled, not erased, because Resume walks ready_ by index; it skips null entries.
    for (size_t i = readyHead_; i < ready_.size(); ++i)
        if (ready_[i] == &promise) ready_[i] = nullptr;
    // Without this the child, on finishing, would hand control to a frame that is gone.
    if (detail::PromiseBase* child = std::exchange(promise.awaiting, nullptr))
        if (child->continuation == &promise) child->continuation = nullptr;
    // The awaiting frame would read this one's result: it gets TaskCanceled at the next phase instead.
    if (detail::PromiseBase* parent = std::exchange(promise.continuation, nullptr)) {
        parent->awaiting = nullptr;
        if (!shuttingDown_) Orphan(*parent);
    }
    if (promise.prevLive)
        promise.prevLive->nextLive = promise.nextLive;
    else if (live_ == &promise)
        live_ = promise.nextLive;
    if (promise.nextLive) promise.nextLive->prevLive = promise.prevLive;
    promise.prevLive = promise.nextLive = nullptr;
    promise.scheduler = nullptr;
    --liveCount_;
}

// Returns false without registering anything when the token is already cancelled; the error left
// in wakeError is then there for ThrowWakeError. On true, waitSeq names the frame's wait.
bool TaskScheduler::Add(detail::PromiseBase& promise, Wait wait) {
    if (promise.token.IsCancelled()) {
        promise.wakeError = std::make_exception_ptr(TaskCanceled());
        return false;
    }
    if (promise.scheduler != this) {
        if (promise.scheduler) promise.scheduler->Unlink(promise);
        Link(promise);
    }
    // Numbers only grow and entries are appended, which keeps waits_ sorted for the binary search
    // in Find.
    wait.seq = nextSeq_++;
    wait.promise = &promise;
    if (promise.token.CanBeCancelled()) {
        wait.token = promise.token;
        // The callback carries the number, not a pointer: waits_ may reallocate, and MarkCancelled
        // ignores a number whose wait has ended.
        wait.cancelRegistration = wait.token.OnCancel([this, seq = wait.seq] { MarkCancelled(seq); });
    }
    promise.waitSeq = wait.seq;
    // From here on Shutdown may destroy the frame; it passes over running ones.
    promise.running = false;
    waits_.push_back(std::move(wait));
    return true;
}

void TaskScheduler::Orphan(detail::PromiseBase& promise) {
    if (promise.scheduler != this) {
        if (promise.scheduler) promise.scheduler->Unlink(promise);
        Link(promise);
    }
    Wait wait;
    wait.kind = WaitKind::Orphaned;
    // Cancelled from the start, so whichever phase comes next delivers TaskCanceled without any
    // token being involved.
    wait.cancelled = true;
    wait.cancelOrder = nextCancelOrder_++;
    wait.seq = nextSeq_++;
    wait.promise = &promise;
    promise.waitSeq = wait.seq;
    waits_.push_back(std::move(wait));
}

// Null for a wait that has ended, even if its dead slot is still there. The pointer holds only
// until waits_ grows or is compacted.
TaskScheduler::Wait* TaskScheduler::Find(uint64_t seq) {
    auto it = std::lower_bound(waits_.begin(), waits_.end(), seq,
                               [](const Wait& wait, uint64_t s) { return wait.seq < s; });
    return it != waits_.end() && it->seq == seq && it->promise ? &*it : nullptr;
}

// Ends a wait but keeps its slot, so the indices of a running walk stay right. The predicate's
// captures and the job reference are released now, not at compaction. The entry must still be
// live, since its promise is written to.
void TaskScheduler::Drop(Wait& wait) {
    if (wait.cancelRegistration) wait.token.Unregister(wait.cancelRegistration);
    wait.cancelRegistration = 0;
    wait.token = CancelToken::None();
    wait.predicate = nullptr;
    wait.job.reset();
    wait.error = nullptr;
    wait.promise->waitSeq = 0;
    wait.promise = nullptr;
    ++deadWaits_;
}

// Only sets a flag: the task resumes at the next phase, not inside the code that cancels. The
// first cancellation fixes the order; repeats change nothing.
void TaskScheduler::MarkCancelled(uint64_t seq) {
    Wait* wait = Find(seq);
    if (!wait || wait->cancelled) return;
    wait->cancelled = true;
    wait->cancelOrder = nextCancelOrder_++;
}

bool TaskScheduler::SuspendDelay(detail::PromiseBase& promise, float seconds, bool realtime) {
    const TimeState& time = World::Current().GetTime();
    Wait wait;
    wait.kind = realtime ? WaitKind::RealTime : WaitKind::ScaledTime;
    // A negative or NaN delay counts as 0, since std::max keeps its first argument when the
    // comparison is false. Such a wait still suspends and is due at the next Update.
    wait.deadline = (realtime ? time.unscaledTime : time.time) + std::max(0.0f, seconds);
    return Add(promise, std::move(wait));
}

bool TaskScheduler::SuspendNextFrame(detail::PromiseBase& promise) {
    Wait wait;
    wait.kind = WaitKind::Frame;
    // Begun in frame 41, the wait is due once frameCount reaches 42, so an Update still to come in
    // frame 41 leaves it alone.
    wait.deadline = static_cast<double>(World::Current().GetTime().frameCount + 1);
    return Add(promise, std::move(wait));
}

bool TaskScheduler::SuspendEndOfFrame(detail::PromiseBase& promise) {
    Wait wait;
    wait.kind = WaitKind::EndOfFrame;
    return Add(promise, std::move(wait));
}

bool TaskScheduler::SuspendUntil(detail::PromiseBase& promise, std::function<bool()> predicate) {
    if (!predicate) throw std::invalid_argument("WaitUntil needs a predicate");
    Wait wait;
    wait.kind = WaitKind::Predicate;
    wait.predicate = std::move(predicate);
    return Add(promise, std::move(wait));
}

bool TaskScheduler::SuspendOnWorker(detail::PromiseBase& promise, std::shared_ptr<WorkerJob> job) {
    Wait wait;
    wait.kind = WaitKind::Worker;
    wait.job = job;
    // A task already cancelled never hands its job over. Cancelling later ends the wait but not
    // the job, which the pool's own reference keeps alive.
    if (!Add(promise, std::move(wait))) return false;
    if (!shuttingDown_) {
        if (!pool_) pool_ = std::make_unique<WorkerPool>(kWorkerThreads);
        pool_->Submit(std::move(job));
    }
    return true;
}

void TaskScheduler::Update() {
    RunPhase(false);
}

void TaskScheduler::EndOfFrame() {
    RunPhase(true);
}

// Works in two steps: collect the due waits by number, then resume their frames in order.
// Predicates are thus asked before this phase resumes any task.
void TaskScheduler::RunPhase(bool endOfFrame) {
    if (waits_.size() == deadWaits_) {
        waits_.clear();
        deadWaits_ = 0;
        return;
    }
    const TimeState& time = World::Current().GetTime();
    const uint64_t limit = nextSeq_;
    struct Due {
        int group;  // cancellations first, in the order they came
        double when;
        uint64_t order;
        uint64_t seq;
    };
    std::vector<Due> due;

    // Predicates run user code, which may begin waits (growing waits_) or end them: index, never hold.
    ++walking_;
    for (size_t i = 0; i < waits_.size() && waits_[i].seq < limit; ++i) {
        Wait& wait = waits_[i];
        if (!wait.promise) continue;
        if (wait.cancelled) {
            due.push_back({0, 0, wait.cancelOrder, wait.seq});
            continue;
        }
        if (endOfFrame) {
            if (wait.kind == WaitKind::EndOfFrame) due.push_back({1, 0, 0, wait.seq});
            continue;
        }
        switch (wait.kind) {
            case WaitKind::ScaledTime:
                if (time.time + kTimeEpsilon >= wait.deadline)
                    due.push_back({1, DueFraction(wait.deadline, time.time, time.deltaTime), 0, wait.seq});
                break;
            case WaitKind::RealTime:
                if (time.unscaledTime + kTimeEpsilon >= wait.deadline)
                    due.push_back({1, DueFraction(wait.deadline, time.unscaledTime, time.unscaledDeltaTime),
                                   0, wait.seq});
                break;
            case WaitKind::Frame:
                if (static_cast<double>(time.frameCount) >= wait.deadline) due.push_back({1, 0, 0, wait.seq});
                break;
            case WaitKind::Worker:
                // The acquire load in Done() pairs with the worker's release store, so the resumed
                // task sees what Run wrote.
                if (wait.job->Done()) due.push_back({1, 0, 0, wait.seq});
                break;
            case WaitKind::Predicate: {
                const uint64_t seq = wait.seq;
                // Moved out because the call may grow waits_, which would relocate the function
                // while it runs and leave `wait` dangling; after the call only seq is used.
                std::function<bool()> predicate = std::move(wait.predicate);
                const CancelToken token = wait.promise->token;  // the frame may go during the call
                detail::AmbientTokenScope scope(token);
                bool ready = false;
                std::exception_ptr error;
                try {
                    ready = predicate();
                } catch (...) {
                    error = std::current_exception();
                }
                Wait* again = Find(seq);
                if (!again) break;
                again->predicate = std::move(predicate);
                // Kept in the wait so that it is thrown from the task's own await, not out of
                // Update.
                again->error = error;
                if (ready || error) due.push_back({1, 0, 0, seq});
                break;
            }
            case WaitKind::EndOfFrame:
            case WaitKind::Orphaned:
                break;
        }
    }
    --walking_;

    // Delays that ended at 0.2 and 0.7 of the step resume in that order even if the second began
    // first; equal fractions fall back to the order in which the waits began. Kinds without a
    // moment inside the step use 0.
    std::sort(due.begin(), due.end(), [](const Due& a, const Due& b) {
        if (a.group != b.group) return a.group < b.group;
        if (a.order != b.order) return a.order < b.order;
        if (a.when != b.when) return a.when < b.when;
        return a.seq < b.seq;
    });
    for (const Due& entry : due) {
        Wait* wait = Find(entry.seq);
        if (!wait) continue;  // ended by an earlier resumption
        detail::PromiseBase& promise = *wait->promise;
        // The flag is read again here: a wait that came due normally but was cancelled by a task
        // resumed just before it gets TaskCanceled too.
        if (wait->cancelled)
            promise.wakeError = std::make_exception_ptr(TaskCanceled());
        else if (wait->error)
            promise.wakeError = wait->error;
        // Must follow the copy of the error, which it clears, and precede Resume, as the task may
        // begin its next wait at once.
        Drop(*wait);
        Resume(promise);
    }

    // A phase started from inside a predicate leaves compaction to the outer walk, whose index
    // would otherwise skip entries.
    if (walking_ == 0 && deadWaits_ > 0) {
        std::erase_if(waits_, [](const Wait& wait) { return wait.promise == nullptr; });
        deadWaits_ = 0;
    }
}

void TaskScheduler::Resume(detail::PromiseBase& promise) {
    ready_.push_back(&promise);
    // A nested call only appends; the outermost loop picks the entry up. It goes by index because
    // ready_ may reallocate meanwhile.
    if (draining_) return;
    draining_ = true;
    while (readyHead_ < ready_.size()) {
        detail::PromiseBase* next = ready_[readyHead_++];
        if (next) RunOne(*next);
    }
    ready_.clear();
    readyHead_ = 0;
    draining_ = false;
}

void TaskScheduler::RunOne(detail::PromiseBase& promise) {
    // The frame may end and free itself inside resume(): nothing touches it afterwards.
    detail::AmbientTokenScope scope(promise.token);
    promise.running = true;
    promise.self.resume();
}

void TaskScheduler::WaitForWorkers() {
    if (pool_) pool_->WaitIdle();
}

void TaskScheduler::DestroyFrame(detail::PromiseBase& promise) {
    // The owner is emptied first, or the Task holding this frame would later release it a second
    // time.
    if (detail::TaskOwner* owner = std::exchange(promise.owner, nullptr)) owner->promise_ = nullptr;
    promise.self.destroy();
}

void TaskScheduler::Shutdown() {
    // While set, Unlink does not orphan awaiting frames and SuspendOnWorker submits nothing, so
    // destructors start no new work.
    shuttingDown_ = true;
    // Joined before frames go, so no job is still running when the locals of its task are
    // destroyed.
    if (pool_) pool_->Stop();
    // Destroying a frame destroys the Tasks among its locals, and so the frames they own: take the frames
    // nobody awaits first, then whatever is left, re-reading the list after each destruction.
    for (bool rootsOnly : {true, false}) {
        for (;;) {
            detail::PromiseBase* pick = nullptr;
            for (detail::PromiseBase* p = live_; p; p = p->nextLive) {
                // The second pass takes awaited frames that are still left, such as a child whose
                // awaiting frame is running and was passed over.
                if (!p->running && (!rootsOnly || !p->continuation)) {
                    pick = p;
                    break;
                }
            }
            if (!pick) break;
            // The destroyed frame has to leave live_, or this loop would pick it again.
            DestroyFrame(*pick);
        }
    }
    waits_.clear();
    deadWaits_ = 0;
    shuttingDown_ = false;
}

}  // namespace engine
