#pragma once
// Task<T>: a coroutine that starts at once and runs until its first suspension. Awaiting a finished task
// continues at once; its value or exception is delivered to the awaiter.
//
// Ownership: a Task object owns its frame and destroys it when it goes (a suspended frame is dropped without
// being resumed). Forget(task) detaches it instead: the frame frees itself when it ends, and an exception
// that escapes it is logged ("Unhandled exception in task: ..."), except TaskCanceled.
//
// Cancellation: a task carries the CancelToken that was ambient when it was made (the running task's, none at
// top level); WithToken gives one explicitly. Once the token is cancelled the task's pending or next await
// throws TaskCanceled, which unwinds it. A waiting task learns it at the scheduler's next phase, never inside
// Cancel().
//
// Task bodies await Tasks and the engine's awaitables (Awaitables.h) only.
//
// Warning: a coroutine lambda reads its captures from the closure object, not from its frame. Keep the
// closure alive as long as the task (WithToken and StartRoutine keep the factory they are given) or pass what
// the body needs as parameters, which are copied into the frame.
#include <coroutine>
#include <exception>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "engine/task/CancelToken.h"
#include "engine/task/TaskCanceled.h"
#include "engine/task/TaskPromise.h"

namespace engine {

template <typename T = void>
class Task;

namespace detail {

// A forgotten frame skips the final suspension, so the coroutine frees itself at its end.
struct FinalSuspend {
    PromiseBase& promise;
    bool await_ready() const noexcept { return promise.detached; }
    template <typename P>
    void await_suspend(std::coroutine_handle<P> frame) noexcept {
        frame.promise().Finish();
    }
    void await_resume() const noexcept {}
};

template <typename T>
struct TaskPromise : PromiseBase {
    TaskPromise() { self = std::coroutine_handle<TaskPromise>::from_promise(*this); }
    Task<T> get_return_object() noexcept;
    FinalSuspend final_suspend() noexcept { return {*this}; }
    template <typename U>
    void return_value(U&& value) {
        result.emplace(std::forward<U>(value));
    }
    T TakeResult() {
        observed = true;
        RethrowError();
        return std::move(*result);
    }
    std::optional<T> result;
};

template <>
struct TaskPromise<void> : PromiseBase {
    TaskPromise() { self = std::coroutine_handle<TaskPromise>::from_promise(*this); }
    Task<void> get_return_object() noexcept;
    FinalSuspend final_suspend() noexcept { return {*this}; }
    void return_void() noexcept {}
    void TakeResult() {
        observed = true;
        RethrowError();
    }
};

}  // namespace detail

template <typename T>
class [[nodiscard]] Task : private detail::TaskOwner {
    static_assert(!std::is_reference_v<T>, "Task results are values");

public:
    using promise_type = detail::TaskPromise<T>;
    using ValueType = T;

    Task() = default;
    Task(Task&& other) noexcept { Take(other); }
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            detail::ReleaseOwned(promise_);
            Take(other);
        }
        return *this;
    }
    ~Task() { detail::ReleaseOwned(promise_); }

    // False once moved from, forgotten, or emptied by the scheduler's Shutdown.
    bool IsValid() const { return promise_ != nullptr; }
    // Finished with a value or an exception.
    bool IsDone() const { return promise_ && promise_->self.done(); }
    // Takes the result of a finished task (rethrows its exception).
    T Result() {
        if (!IsDone()) throw std::logic_error("Task is not finished");
        return Promise()->TakeResult();
    }

    // Suspends the awaiting task until this one finishes. The await throws the child's exception, or
    // TaskCanceled when the awaiting task's own token was cancelled meanwhile.
    struct Awaiter {
        promise_type* child;
        detail::PromiseBase* parent = nullptr;
        bool await_ready() const noexcept { return !child || child->self.done(); }
        template <typename P>
        bool await_suspend(std::coroutine_handle<P> frame) noexcept {
            static_assert(std::is_base_of_v<detail::PromiseBase, P>, "Tasks are awaited from tasks");
            parent = &frame.promise();
            detail::AwaitChild(*parent, *child);
            return true;
        }
        T await_resume() {
            // The child was destroyed while this task waited on it: the scheduler left TaskCanceled.
            if (parent) parent->ThrowWakeError();
            if (!child) throw std::logic_error("Awaiting an empty task");
            if constexpr (std::is_void_v<T>) {
                child->TakeResult();
                detail::ThrowIfAmbientCancelled();
            } else {
                T value = child->TakeResult();
                detail::ThrowIfAmbientCancelled();
                return value;
            }
        }
    };
    Awaiter operator co_await() & noexcept { return Awaiter{Promise()}; }
    Awaiter operator co_await() && noexcept { return Awaiter{Promise()}; }

private:
    friend promise_type;
    template <typename U>
    friend void Forget(Task<U> task);

    explicit Task(promise_type& promise) {
        promise_ = &promise;
        promise.owner = this;
    }
    promise_type* Promise() const { return static_cast<promise_type*>(promise_); }
    void Take(Task& other) {
        promise_ = std::exchange(other.promise_, nullptr);
        if (promise_) promise_->owner = this;
    }
};

namespace detail {
template <typename T>
Task<T> TaskPromise<T>::get_return_object() noexcept {
    return Task<T>(*this);
}
inline Task<void> TaskPromise<void>::get_return_object() noexcept {
    return Task<void>(*this);
}

template <typename F>
Task<void> RunFactoryVoid(F factory) {
    co_await factory();
}
template <typename T, typename F>
Task<T> RunFactoryValue(F factory) {
    co_return co_await factory();
}
}  // namespace detail

// Runs a task fire-and-forget.
template <typename T>
void Forget(Task<T> task) {
    detail::Detach(std::exchange(task.promise_, nullptr));
}

// Starts the task `factory()` returns with `token` in place of the ambient one (CancelToken::None() for a
// task that outlives the caller's cancellation). The factory, with its captures, lives as long as the task.
template <typename F>
auto WithToken(CancelToken token, F factory) -> std::invoke_result_t<F&> {
    using TaskType = std::invoke_result_t<F&>;
    using T = typename TaskType::ValueType;
    detail::AmbientTokenScope scope(token);
    if constexpr (std::is_void_v<T>)
        return detail::RunFactoryVoid(std::move(factory));
    else
        return detail::RunFactoryValue<T>(std::move(factory));
}

}  // namespace engine
