#pragma once
// The game's one publish/subscribe channel. A listener subscribes to one record type and is called at
// once, on the main thread, when a value of exactly that type is raised; listeners run in ascending
// priority, equal priorities in subscription order. A raise walks a copy of the list, so a listener added
// during a raise misses it and one removed during it is still called. A value raised sticky is kept and
// handed to later subscribers that ask for it. Nothing is caught: a throwing listener ends the raise.
// A listener bound to an engine::Object that has been destroyed is skipped and dropped at the next raise.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>

#include "engine/core/Delegate.h"
#include "framework/EventBus/IGameEvent.h"

template <typename T>
concept GameEventRecord = std::is_base_of_v<IGameEvent, T>;

class EventBus {
public:
    using ErasedCallback = engine::Delegate<void(const IGameEvent&)>;

    struct ListenerEntry {
        int32_t Priority = 0;
        ErasedCallback Callback;  // converts the event back to its record type and calls Origin
        bool ReceiveSticky = true;
        std::shared_ptr<const void>
            Origin;  // the subscriber's Delegate<void(const T&)>, found again on removal
    };

    // Subscribes `callback` to T. When T has a sticky value and receiveSticky is set, the new listener (and
    // only it) receives that value before this returns. An empty callback is a programming error.
    template <GameEventRecord T>
    static void AddListener(engine::Delegate<void(const T&)> callback, int priority = 0,
                            bool receiveSticky = true) {
        if (callback.IsEmpty()) throw std::invalid_argument("EventBus::AddListener: callback is empty");
        auto origin = std::make_shared<const engine::Delegate<void(const T&)>>(std::move(callback));
        ListenerEntry entry;
        entry.Priority = priority;
        // The call keeps its own share of the origin: a raise may still run it after its entry was removed.
        entry.Callback = ErasedCallback::Guarded(origin->GetTargetId(), [origin](const IGameEvent& evt) {
            (*origin)(static_cast<const T&>(evt));
        });
        entry.ReceiveSticky = receiveSticky;
        entry.Origin = std::move(origin);
        AddEntry(typeid(T), std::move(entry));
    }

    // Removes every subscription of T whose callback equals `callback` (same target and function).
    template <GameEventRecord T>
    static void RemoveListener(const engine::Delegate<void(const T&)>& callback) {
        RemoveEntries(typeid(T), &callback, [](const void* origin, const void* wanted) {
            using D = engine::Delegate<void(const T&)>;
            return *static_cast<const D*>(origin) == *static_cast<const D*>(wanted);
        });
    }

    // Delivers `evt` to the listeners of its exact runtime type; with `sticky`, also keeps a copy of it
    // for later subscribers, replacing the type's earlier one.
    template <GameEventRecord T>
    static void Raise(const T& evt, bool sticky = false) {
        const std::type_index type = typeid(evt);
        if constexpr (std::is_abstract_v<T> || !std::is_copy_constructible_v<T>) {
            if (sticky) throw std::logic_error(kStickyNeedsRecordType);
            Deliver(type, evt);
        } else if (type != std::type_index(typeid(T))) {
            if (sticky) throw std::logic_error(kStickyNeedsRecordType);
            Deliver(type, evt);
        } else {
            // Listeners see the value as it was raised, even if one of them changes the raiser's original.
            if (sticky) {
                auto value = std::make_shared<const T>(evt);
                StoreSticky(type, value);
                Deliver(type, *value);
            } else {
                const T value(evt);
                Deliver(type, value);
            }
        }
    }

    // Forgets T's sticky value.
    template <GameEventRecord T>
    static void ClearSticky() {
        EraseSticky(typeid(T));
    }

    // Empties both tables.
    static void ClearAll();

    // Subscriptions of T, including any whose target died and that the next raise will drop.
    template <GameEventRecord T>
    static size_t ListenerCount() {
        return CountEntries(typeid(T));
    }

private:
    static constexpr const char* kStickyNeedsRecordType =
        "EventBus::Raise: a sticky event must be raised as its own record type";
    using OriginMatcher = bool (*)(const void* origin, const void* wanted);

    static void AddEntry(std::type_index type, ListenerEntry entry);
    static void RemoveEntries(std::type_index type, const void* wanted, OriginMatcher matches);
    static void StoreSticky(std::type_index type, std::shared_ptr<const IGameEvent> value);
    static void EraseSticky(std::type_index type);
    static void Deliver(std::type_index type, const IGameEvent& evt);
    static size_t CountEntries(std::type_index type);
};
