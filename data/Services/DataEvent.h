#pragma once
// A data service's change event: a list of callbacks, added and removed by equality (the same object and
// member function, or copies of the same callable). Invoke walks a snapshot, so a callback may add or
// remove callbacks (the change shows from the next call on). A callback whose engine::Object target is
// destroyed is skipped. A throwing callback is logged and the others still run: the service has already
// stored the change it announces.
#include <algorithm>
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Log.h"

template <typename... Args>
class DataEvent {
public:
    using Callback = engine::Delegate<void(Args...)>;

    void Add(Callback callback) {
        if (!callback.IsEmpty()) callbacks_.push_back(std::move(callback));
    }
    // Removes the last callback equal to `callback`; false when there is none.
    bool Remove(const Callback& callback) {
        auto it = std::find(callbacks_.rbegin(), callbacks_.rend(), callback);
        if (it == callbacks_.rend()) return false;
        callbacks_.erase(std::next(it).base());
        return true;
    }
    size_t Count() const { return callbacks_.size(); }
    bool IsEmpty() const { return callbacks_.empty(); }
    void Clear() { callbacks_.clear(); }

    void Invoke(Args... args) const {
        if (callbacks_.empty()) return;
        const std::vector<Callback> snapshot = callbacks_;
        for (const Callback& callback : snapshot) {
            try {
                callback(args...);
            } catch (const std::exception& e) {
                engine::Log::Error(std::string("[DataEvent] A listener threw: ") + e.what());
            }
        }
    }

private:
    std::vector<Callback> callbacks_;
};
