#include "engine/task/CancelToken.h"

#include <algorithm>

namespace engine {

void CancelToken::Cancel() {
    if (!state_ || state_->cancelled) return;
    state_->cancelled = true;
    // Callbacks may register or unregister others: run a snapshot, keep the state alive meanwhile.
    auto keep = state_;
    auto callbacks = std::move(keep->callbacks);
    keep->callbacks.clear();
    for (auto& [id, callback] : callbacks) callback();
}

int CancelToken::OnCancel(std::function<void()> callback) {
    if (!state_) return 0;
    if (state_->cancelled) {
        callback();
        return 0;
    }
    int id = state_->nextId++;
    state_->callbacks.emplace_back(id, std::move(callback));
    return id;
}

void CancelToken::Unregister(int id) {
    if (!state_ || id == 0) return;
    std::erase_if(state_->callbacks, [id](const auto& entry) { return entry.first == id; });
}

}  // namespace engine
