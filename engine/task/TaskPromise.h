#pragma once
// The part of a task's coroutine frame that does not depend on its result type. Every frame is linked to the
// scheduler alive when it was made, which resumes it (never nested: see TaskScheduler::Resume) and destroys
// it at Shutdown if it is still suspended.
#include <coroutine>
#include <cstdint>
#include <exception>

#include "engine/task/CancelToken.h"

namespace engine {
class TaskScheduler;
}

namespace engine::detail {

struct PromiseBase;

// Base of Task<T>: the frame it owns. Shutdown empties it when it destroys that frame.
class TaskOwner {
protected:
    friend class engine::TaskScheduler;
    friend struct PromiseBase;
    PromiseBase* promise_ = nullptr;
};

struct PromiseBase {
    PromiseBase();
    ~PromiseBase();
    PromiseBase(const PromiseBase&) = delete;
    PromiseBase& operator=(const PromiseBase&) = delete;

    std::suspend_never initial_suspend() const noexcept { return {}; }
    void unhandled_exception() noexcept;
    // At the final suspension point: hands control back to the awaiting frame, if any.
    void Finish() noexcept;
    // Throws what the scheduler left for the awaitable that resumed this frame (TaskCanceled, a predicate's
    // error).
    void ThrowWakeError();
    void RethrowError();

    std::coroutine_handle<> self;
    CancelToken token;                   // the ambient token when the frame was made
    TaskScheduler* scheduler = nullptr;  // the scheduler this frame is linked to
    PromiseBase* prevLive = nullptr;     // the scheduler's list of live frames
    PromiseBase* nextLive = nullptr;
    PromiseBase* continuation = nullptr;  // the frame suspended on this one
    PromiseBase* awaiting = nullptr;      // the frame this one is suspended on
    TaskOwner* owner = nullptr;           // null once forgotten
    uint64_t waitSeq = 0;                 // the scheduler wait this frame is suspended on, 0 for none
    std::exception_ptr error;             // escaped the body
    std::exception_ptr wakeError;
    bool detached = false;  // forgotten: frees itself at the end
    bool running = true;    // on the stack now; never destroyed from under itself
    bool observed = false;  // its result or error was taken
};

// The token of the task running now (or the one a WithToken call is starting); tasks made now inherit it.
const CancelToken& AmbientToken();

class AmbientTokenScope {
public:
    // `token` must outlive the scope.
    explicit AmbientTokenScope(const CancelToken& token);
    ~AmbientTokenScope();
    AmbientTokenScope(const AmbientTokenScope&) = delete;
    AmbientTokenScope& operator=(const AmbientTokenScope&) = delete;

private:
    const CancelToken* saved_;
};

// Marks `parent` suspended on `child` (a task that has not finished).
void AwaitChild(PromiseBase& parent, PromiseBase& child);
void ThrowIfAmbientCancelled();
// A Task object lets go of its frame: destroys it, or detaches it when it is running.
void ReleaseOwned(PromiseBase* promise);
// Forget: the frame frees itself when it ends (at once if it already has).
void Detach(PromiseBase* promise);

}  // namespace engine::detail
