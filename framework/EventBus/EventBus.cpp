#include "framework/EventBus/EventBus.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace {

// Both tables live for the whole process and are touched from the main thread only.
struct Tables {
    std::unordered_map<std::type_index, std::vector<EventBus::ListenerEntry>>
        _listeners;  // sorted by priority
    std::unordered_map<std::type_index, std::shared_ptr<const IGameEvent>> _stickyEvents;
};

Tables& GetTables() {
    static Tables tables;
    return tables;
}

}  // namespace

void EventBus::AddEntry(std::type_index type, ListenerEntry entry) {
    Tables& tables = GetTables();
    ErasedCallback callback = entry.Callback;
    const bool receiveSticky = entry.ReceiveSticky;
    auto& list = tables._listeners[type];
    list.push_back(std::move(entry));
    std::stable_sort(list.begin(), list.end(),
                     [](const ListenerEntry& a, const ListenerEntry& b) { return a.Priority < b.Priority; });
    if (!receiveSticky) return;
    auto sticky = tables._stickyEvents.find(type);
    if (sticky == tables._stickyEvents.end()) return;
    // The listener may subscribe, unsubscribe or raise sticky itself: hold our own copies.
    std::shared_ptr<const IGameEvent> value = sticky->second;
    callback(*value);
}

void EventBus::RemoveEntries(std::type_index type, const void* wanted, OriginMatcher matches) {
    auto& listeners = GetTables()._listeners;
    auto found = listeners.find(type);
    if (found == listeners.end()) return;
    // Entries leave the table before they are destroyed: a callback's destructor may touch the bus.
    std::vector<ListenerEntry> removed;
    auto& list = found->second;
    for (auto it = list.begin(); it != list.end();) {
        if (matches(it->Origin.get(), wanted)) {
            removed.push_back(std::move(*it));
            it = list.erase(it);
        } else {
            ++it;
        }
    }
    if (list.empty()) listeners.erase(found);
}

void EventBus::StoreSticky(std::type_index type, std::shared_ptr<const IGameEvent> value) {
    GetTables()._stickyEvents[type] = std::move(value);
}

void EventBus::EraseSticky(std::type_index type) {
    auto& sticky = GetTables()._stickyEvents;
    auto found = sticky.find(type);
    if (found == sticky.end()) return;
    std::shared_ptr<const IGameEvent> old = std::move(found->second);
    sticky.erase(found);
}

void EventBus::Deliver(std::type_index type, const IGameEvent& evt) {
    auto& listeners = GetTables()._listeners;
    auto found = listeners.find(type);
    if (found == listeners.end()) return;
    auto& list = found->second;
    // Drop listeners whose target object was destroyed; they would do nothing anyway.
    std::vector<ListenerEntry> dead;
    const auto isDead = [](const ListenerEntry& e) { return !e.Callback.IsAlive(); };
    if (std::any_of(list.begin(), list.end(), isDead)) {
        for (auto it = list.begin(); it != list.end();) {
            if (isDead(*it)) {
                dead.push_back(std::move(*it));
                it = list.erase(it);
            } else {
                ++it;
            }
        }
    }
    // Listeners may subscribe or unsubscribe while they are called (and the table may rehash): walk a
    // copy of the callbacks and keep no reference into the table.
    std::vector<ErasedCallback> snapshot;
    snapshot.reserve(list.size());
    for (const ListenerEntry& entry : list) snapshot.push_back(entry.Callback);
    if (list.empty()) listeners.erase(found);
    for (const ErasedCallback& callback : snapshot) callback(evt);
}

void EventBus::ClearAll() {
    Tables& tables = GetTables();
    auto listeners = std::move(tables._listeners);
    auto sticky = std::move(tables._stickyEvents);
    tables._listeners.clear();
    tables._stickyEvents.clear();
}

size_t EventBus::CountEntries(std::type_index type) {
    auto& listeners = GetTables()._listeners;
    auto found = listeners.find(type);
    return found == listeners.end() ? 0 : found->second.size();
}
