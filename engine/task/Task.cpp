/*
 * Keeps the links between tasks and settles who frees a coroutine frame. A promise copies the
 * ambient token as it is made; AwaitChild ties a waiting parent to its child, and Finish unties
 * them and resumes the parent. A frame is destroyed through its Task object, or frees itself once
 * detached.
 */
#include "engine/task/Task.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/task/TaskScheduler.h"

namespace engine::detail {

namespace {
const CancelToken& NoToken() {
    static const CancelToken none = CancelToken::None();
    return none;
}
// Points into the running frame (or a WithToken call); the main thread starts and resumes tasks.
thread_local const CancelToken* ambient = nullptr;

void LogEscaped(const std::exception_ptr& error, const char* what) {
    try {
        std::rethrow_exception(error);
    } catch (const TaskCanceled&) {
    } catch (const std::exception& e) {
        Log::Error(std::string(what) + e.what());
    } catch (...) {
        Log::Error(std::string(what) + "unknown exception");
    }
}
}  // namespace

const CancelToken& AmbientToken() {
    return ambient ? *ambient : NoToken();
}

AmbientTokenScope::AmbientTokenScope(const CancelToken& token) : saved_(ambient) {
    // Only the address is kept, so the token must outlive the scope.
    ambient = &token;
}
AmbientTokenScope::~AmbientTokenScope() {
    ambient = saved_;
}

PromiseBase::PromiseBase() : token(AmbientToken()) {
    if (TaskScheduler* s = TaskScheduler::Current()) s->Link(*this);
}

// Either side of an await can be destroyed first, so both pointers are cleared; otherwise Finish
// could resume a freed parent.
PromiseBase::~PromiseBase() {
    if (scheduler) scheduler->Unlink(*this);
    if (continuation) continuation->awaiting = nullptr;
    if (awaiting && awaiting->continuation == this) awaiting->continuation = nullptr;
}

void PromiseBase::unhandled_exception() noexcept {
    // Nobody can collect a detached task's error later, so it is logged now.
    if (detached)
        LogEscaped(std::current_exception(), "Unhandled exception in task: ");
    else
        error = std::current_exception();
}

void PromiseBase::Finish() noexcept {
    // Cleared before the parent runs: the parent may drop this task's Task object, and
    // ReleaseOwned destroys the frame only when it is not running. For the same reason nothing
    // here touches a member after the resume.
    running = false;
    PromiseBase* parent = std::exchange(continuation, nullptr);
    if (!parent) return;
    parent->awaiting = nullptr;
    if (scheduler)
        scheduler->Resume(*parent);
    else
        parent->self.resume();
}

void PromiseBase::ThrowWakeError() {
    if (wakeError) std::rethrow_exception(std::exchange(wakeError, nullptr));
}

void PromiseBase::RethrowError() {
    if (error) std::rethrow_exception(error);
}

void AwaitChild(PromiseBase& parent, PromiseBase& child) {
    child.continuation = &parent;
    parent.awaiting = &child;
    parent.running = false;
}

void ThrowIfAmbientCancelled() {
    if (AmbientToken().IsCancelled()) throw TaskCanceled();
}

void ReleaseOwned(PromiseBase* promise) {
    if (!promise) return;
    promise->owner = nullptr;
    // A task that drops its own Task object (through whatever owns it) must not free the frame it runs on.
    if (promise->running) {
        promise->detached = true;
        return;
    }
    if (promise->error && !promise->observed) LogEscaped(promise->error, "Unobserved exception in task: ");
    promise->self.destroy();
}

void Detach(PromiseBase* promise) {
    if (!promise) return;
    promise->owner = nullptr;
    // A finished frame is already past its final suspension and would never free itself, so it is
    // destroyed here.
    if (promise->self.done()) {
        if (promise->error && !promise->observed) LogEscaped(promise->error, "Unhandled exception in task: ");
        promise->self.destroy();
        return;
    }
    promise->detached = true;
}

}  // namespace engine::detail
