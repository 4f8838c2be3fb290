#pragma once
// A multicast SDK event: handlers added and removed by equality (engine::Delegate), raised in the order
// they were added. Raise walks a copy taken before the first call and touches nothing of the event after
// that, so a handler may remove handlers or destroy the object that owns the event.
#include <algorithm>
#include <vector>

#include "engine/core/Delegate.h"

template <typename... Args>
class SdkEvent {
public:
    using Handler = engine::Delegate<void(Args...)>;

    void Add(Handler handler) { handlers_.push_back(std::move(handler)); }
    // Removes the first handler equal to `handler`; nothing when there is none.
    void Remove(const Handler& handler) {
        auto it = std::find(handlers_.begin(), handlers_.end(), handler);
        if (it != handlers_.end()) handlers_.erase(it);
    }
    size_t Count() const { return handlers_.size(); }

    void Raise(Args... args) const {
        const std::vector<Handler> snapshot = handlers_;
        for (const Handler& handler : snapshot) handler(args...);
    }

private:
    std::vector<Handler> handlers_;
};
