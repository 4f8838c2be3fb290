#pragma once
// A shared cancellation flag. Copies share one state; cancelling is idempotent and runs the
// registered callbacks once. Every GameObject offers one that is cancelled when it is destroyed.
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class CancelToken {
public:
    CancelToken() : state_(std::make_shared<State>()) {}
    // A token that is never cancelled (no state).
    static CancelToken None() { return CancelToken(nullptr); }

    bool IsCancelled() const { return state_ && state_->cancelled; }
    bool CanBeCancelled() const { return state_ != nullptr; }
    void Cancel();
    // Runs `callback` at cancellation (at once when already cancelled). Returns an id for Unregister.
    int OnCancel(std::function<void()> callback);
    void Unregister(int id);
    // Callbacks registered and not yet run or unregistered.
    size_t CallbackCount() const { return state_ ? state_->callbacks.size() : 0; }
    bool operator==(const CancelToken& other) const { return state_ == other.state_; }

private:
    struct State {
        bool cancelled = false;
        int nextId = 1;
        std::vector<std::pair<int, std::function<void()>>> callbacks;
    };
    explicit CancelToken(std::shared_ptr<State> state) : state_(std::move(state)) {}
    std::shared_ptr<State> state_;
};

}  // namespace engine
