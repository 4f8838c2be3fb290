#pragma once
// AsyncOperation<T>: the handle of a load or instantiation that completes on a later frame. Copies share
// one state. The producer completes it once with Succeed or Fail; callers poll IsDone, add OnCompleted
// callbacks, or co_await it from a Task.
#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/task/Awaitables.h"

namespace engine {

enum class AsyncStatus { Pending, Succeeded, Failed };

template <typename T>
class AsyncOperation {
public:
    using Callback = std::function<void(const AsyncOperation&)>;

    // An invalid handle: not pending, never completes.
    AsyncOperation() = default;
    // A pending operation; `key` names what it loads (an address or a reference), for messages.
    static AsyncOperation Start(std::string key) {
        AsyncOperation op;
        op.state_ = std::make_shared<State>();
        op.state_->key = std::move(key);
        return op;
    }

    bool IsValid() const { return state_ != nullptr; }
    AsyncStatus Status() const { return state_ ? state_->status : AsyncStatus::Pending; }
    bool IsDone() const { return state_ && state_->status != AsyncStatus::Pending; }
    bool Succeeded() const { return state_ && state_->status == AsyncStatus::Succeeded; }
    bool Failed() const { return state_ && state_->status == AsyncStatus::Failed; }
    // The value; a default T (null for pointers and handles) until it succeeded.
    const T& Result() const { return state_ ? state_->result : Empty(); }
    const std::string& Error() const { return state_ ? state_->error : EmptyText(); }
    const std::string& Key() const { return state_ ? state_->key : EmptyText(); }

    // Runs `callback` at completion, or at once when already done.
    void OnCompleted(Callback callback) const {
        if (!state_ || !callback) return;
        if (IsDone()) {
            Call(callback);
            return;
        }
        state_->callbacks.push_back(std::move(callback));
    }

    // Producer side.
    void Succeed(T value) const {
        Finish(AsyncStatus::Succeeded, [&](State& s) { s.result = std::move(value); });
    }
    void Fail(std::string error) const {
        Finish(AsyncStatus::Failed, [&](State& s) { s.error = std::move(error); });
    }

private:
    struct State;

public:
    // Awaiting from a task continues at once when the operation is done; otherwise the task resumes in
    // phase 6 of the frame the operation completes in. Yields the result (a default T on failure). A task
    // cancelled meanwhile unwinds with TaskCanceled, as from any wait.
    class Awaiter : public detail::WaitAwaitable<Awaiter> {
    public:
        explicit Awaiter(std::shared_ptr<State> state) : state_(std::move(state)) {}
        bool await_ready() const noexcept { return !state_ || state_->status != AsyncStatus::Pending; }
        bool Register(detail::PromiseBase& promise) {
            registered_ = true;
            return detail::SuspendUntil(promise,
                                        [state = state_] { return state->status != AsyncStatus::Pending; });
        }
        T await_resume() {
            if (registered_)
                detail::WaitAwaitable<Awaiter>::await_resume();
            else
                detail::ThrowIfAmbientCancelled();
            return state_ ? state_->result : T{};
        }

    private:
        std::shared_ptr<State> state_;
        bool registered_ = false;
    };
    Awaiter operator co_await() const { return Awaiter(state_); }

private:
    struct State {
        AsyncStatus status = AsyncStatus::Pending;
        T result{};
        std::string error;
        std::string key;
        std::vector<Callback> callbacks;
    };

    static const T& Empty() {
        static const T empty{};
        return empty;
    }
    static const std::string& EmptyText() {
        static const std::string empty;
        return empty;
    }

    template <typename Fill>
    void Finish(AsyncStatus status, Fill&& fill) const {
        if (!state_) throw std::logic_error("AsyncOperation: completing an invalid handle");
        if (IsDone()) throw std::logic_error("AsyncOperation: completed twice: " + state_->key);
        fill(*state_);
        state_->status = status;
        // Keeps the state alive while callbacks run, even if they drop the last outside copy.
        AsyncOperation self = *this;
        auto callbacks = std::move(state_->callbacks);
        state_->callbacks.clear();
        for (auto& callback : callbacks) self.Call(callback);
    }

    void Call(const Callback& callback) const {
        try {
            callback(*this);
        } catch (const std::exception& e) {
            Log::Error("Exception in the completion of '" + Key() + "': " + e.what());
        }
    }

    std::shared_ptr<State> state_;
};

}  // namespace engine
