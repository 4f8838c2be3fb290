#pragma once
// Listeners of one notification, added with an id and removed by that id or by an equal Delegate.
// A listener bound to a destroyed engine::Object is skipped and dropped, never called.
#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Log.h"

namespace engine {

template <typename... Args>
class ListenerList {
public:
    using Listener = Delegate<void(Args...)>;

    int Add(Listener listener) {
        if (listener.IsEmpty()) throw std::invalid_argument("ListenerList::Add: empty listener");
        const int id = nextId_++;
        entries_.push_back({id, std::move(listener)});
        return id;
    }
    bool Remove(int id) {
        return std::erase_if(entries_, [id](const Entry& e) { return e.id == id; }) > 0;
    }
    // Removes the first listener equal to `listener`.
    bool Remove(const Listener& listener) {
        auto it = std::find_if(entries_.begin(), entries_.end(),
                               [&](const Entry& e) { return e.listener == listener; });
        if (it == entries_.end()) return false;
        entries_.erase(it);
        return true;
    }
    void Clear() { entries_.clear(); }
    size_t Count() const { return entries_.size(); }

    // A listener may add or remove listeners: the walk goes over a snapshot of ids, skips those removed
    // meanwhile, and leaves those added meanwhile for the next call. A throwing listener is logged.
    void Invoke(Args... args) {
        std::vector<int> ids;
        ids.reserve(entries_.size());
        for (const Entry& e : entries_) ids.push_back(e.id);
        for (int id : ids) {
            auto it =
                std::find_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; });
            if (it == entries_.end()) continue;
            if (!it->listener.IsAlive()) {
                entries_.erase(it);
                continue;
            }
            Listener call = it->listener;  // the entry may go while it runs
            try {
                call(args...);
            } catch (const std::exception& e) {
                Log::Error(std::string("Exception in a listener: ") + e.what());
            }
        }
    }

private:
    struct Entry {
        int id;
        Listener listener;
    };
    std::vector<Entry> entries_;
    int nextId_ = 1;
};

}  // namespace engine
