#pragma once
// What a task can wait for. Each wait resumes the task from the frame loop: phase 6 for all but EndOfFrame,
// which resumes in phase 11. A wait started during frame N counts the deltas of frames N+1 onwards, so
// Delay(1.0) stepped at 0.25 s resumes in phase 6 of frame N+4; Delay(0) resumes at the next phase 6.
// Waits that fall due in the same phase resume in the order they fell due, then in the order they began.
// A task whose token is cancelled resumes at the scheduler's next phase and the await throws TaskCanceled;
// awaiting with a token that is already cancelled throws at once.
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/task/TaskPromise.h"
#include "engine/task/WorkerPool.h"

namespace engine {

namespace detail {

bool SuspendDelay(PromiseBase& promise, float seconds, bool realtime);
bool SuspendNextFrame(PromiseBase& promise);
bool SuspendEndOfFrame(PromiseBase& promise);
bool SuspendUntil(PromiseBase& promise, std::function<bool()> predicate);
bool SuspendOnWorker(PromiseBase& promise, std::shared_ptr<WorkerJob> job);

// Registers a wait for the suspending task; the await then throws what the wait ended with.
template <typename Derived>
class WaitAwaitable {
public:
    bool await_ready() const noexcept { return false; }
    // False when the task's token is already cancelled: it goes on at once and throws.
    template <typename P>
    bool await_suspend(std::coroutine_handle<P> frame) {
        static_assert(std::is_base_of_v<PromiseBase, P>, "engine awaitables are awaited from tasks");
        promise_ = &frame.promise();
        return static_cast<Derived*>(this)->Register(*promise_);
    }
    void await_resume() const { promise_->ThrowWakeError(); }

private:
    PromiseBase* promise_ = nullptr;
};

class DelayAwaitable : public WaitAwaitable<DelayAwaitable> {
public:
    DelayAwaitable(float seconds, bool realtime) : seconds_(seconds), realtime_(realtime) {}
    bool Register(PromiseBase& promise) { return SuspendDelay(promise, seconds_, realtime_); }

private:
    float seconds_;
    bool realtime_;
};

class NextFrameAwaitable : public WaitAwaitable<NextFrameAwaitable> {
public:
    bool Register(PromiseBase& promise) { return SuspendNextFrame(promise); }
};

class EndOfFrameAwaitable : public WaitAwaitable<EndOfFrameAwaitable> {
public:
    bool Register(PromiseBase& promise) { return SuspendEndOfFrame(promise); }
};

class UntilAwaitable : public WaitAwaitable<UntilAwaitable> {
public:
    explicit UntilAwaitable(std::function<bool()> predicate) : predicate_(std::move(predicate)) {}
    bool Register(PromiseBase& promise) { return SuspendUntil(promise, std::move(predicate_)); }

private:
    std::function<bool()> predicate_;
};

template <typename R>
class WorkerResult : public WorkerJob {
public:
    R Take() {
        if (error) std::rethrow_exception(error);
        if constexpr (!std::is_void_v<R>) return std::move(*value);
    }

protected:
    template <typename F>
    void Capture(F& fn) noexcept {
        try {
            if constexpr (std::is_void_v<R>)
                fn();
            else
                value.emplace(fn());
        } catch (...) {
            error = std::current_exception();
        }
    }

private:
    struct Nothing {};
    std::conditional_t<std::is_void_v<R>, Nothing, std::optional<R>> value;
    std::exception_ptr error;
};

template <typename R, typename F>
class WorkerCall final : public WorkerResult<R> {
public:
    explicit WorkerCall(F fn) : fn_(std::move(fn)) {}
    void Run() noexcept override { this->Capture(fn_); }

private:
    F fn_;
};

template <typename R>
class WorkerAwaitable : public WaitAwaitable<WorkerAwaitable<R>> {
public:
    explicit WorkerAwaitable(std::shared_ptr<WorkerResult<R>> job) : job_(std::move(job)) {}
    bool Register(PromiseBase& promise) { return SuspendOnWorker(promise, job_); }
    R await_resume() {
        WaitAwaitable<WorkerAwaitable<R>>::await_resume();
        return job_->Take();
    }

private:
    std::shared_ptr<WorkerResult<R>> job_;
};

}  // namespace detail

// Waits `seconds` of scaled time (it does not advance while the time scale is 0).
inline detail::DelayAwaitable Delay(float seconds) {
    return {seconds, false};
}
// Waits `seconds` of real time.
inline detail::DelayAwaitable DelayRealtime(float seconds) {
    return {seconds, true};
}
// Resumes in phase 6 of the next frame.
inline detail::NextFrameAwaitable NextFrame() {
    return {};
}
// Resumes in phase 11 of this frame (of the next one when awaited during phase 11).
inline detail::EndOfFrameAwaitable EndOfFrame() {
    return {};
}
// Checks `predicate` at each phase 6, from the next one on, and resumes once it returns true. An exception
// from the predicate is thrown by the await.
inline detail::UntilAwaitable WaitUntil(std::function<bool()> predicate) {
    return detail::UntilAwaitable(std::move(predicate));
}
// Runs `fn` on a worker thread and resumes in phase 6 after it has returned, with its result; an exception
// from `fn` is thrown by the await. When the task is cancelled meanwhile, fn still runs to its end and its
// result is dropped. fn must not touch game objects.
template <typename F>
auto RunOnWorker(F fn) {
    using R = std::invoke_result_t<F&>;
    return detail::WorkerAwaitable<R>(std::make_shared<detail::WorkerCall<R, F>>(std::move(fn)));
}

}  // namespace engine
