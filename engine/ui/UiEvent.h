#pragma once
// A list of listeners invoked in the order added. Listeners are Delegates, so the same callback can be
// removed again; a listener bound to a destroyed engine object is skipped. Invoke walks a snapshot: a
// listener may add or remove listeners (they take effect from the next Invoke).
#include <algorithm>
#include <vector>

#include "engine/core/Delegate.h"

namespace engine {

template <typename... Args>
class UiEvent {
public:
    using Listener = Delegate<void(Args...)>;

    void AddListener(Listener listener) {
        if (!listener.IsEmpty()) listeners_.push_back(std::move(listener));
    }
    // Removes one registration of an equal listener (the latest).
    void RemoveListener(const Listener& listener) {
        auto it = std::find(listeners_.rbegin(), listeners_.rend(), listener);
        if (it != listeners_.rend()) listeners_.erase(std::next(it).base());
    }
    void RemoveAllListeners() { listeners_.clear(); }
    int ListenerCount() const { return static_cast<int>(listeners_.size()); }

    void Invoke(Args... args) const {
        auto snapshot = listeners_;
        for (const Listener& l : snapshot) l(args...);
    }

private:
    std::vector<Listener> listeners_;
};

}  // namespace engine
