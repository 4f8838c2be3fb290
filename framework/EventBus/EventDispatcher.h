#pragma once
// A second, older dispatcher: one chain of callbacks per type, like a multicast delegate. A chain holds
// either callbacks that take the record or callbacks without arguments, never both. Nothing in the game
// uses it; the EventBus is the channel to use.
#include <any>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/TypeName.h"
#include "framework/EventBus/IEventParam.h"

class EventDispatcher {
public:
    // A type named at run time, for the forms without a record argument.
    struct EventType {
        std::type_index index;
        const std::string* name;
        bool isEventParam;
        template <typename T>
        static EventType Of() {
            return {typeid(T), &engine::TypeName<T>(), std::is_base_of_v<IEventParam, T>};
        }
    };

    template <typename T>
    requires std::is_base_of_v<IEventParam, T>
    static void AddListener(engine::Delegate<void(const T&)> listener) {
        Chain& chain = ChainFor(EventType::Of<T>(), Kind::Typed);
        if (!chain.typed.has_value()) chain.typed = TypedList<T>{};
        std::any_cast<TypedList<T>&>(chain.typed).push_back(std::move(listener));
    }

    // Logs "Type {0} must implement IEventParam." for a type that does not, and registers the listener
    // anyway.
    static void AddListener(EventType eventType, engine::Action listener);

    // Removes the last subscription equal to `listener`; an emptied chain is dropped.
    template <typename T>
    requires std::is_base_of_v<IEventParam, T>
    static void RemoveListener(const engine::Delegate<void(const T&)>& listener) {
        auto found = Table().find(typeid(T));
        if (found == Table().end() || found->second.kind != Kind::Typed) return;
        auto& list = std::any_cast<TypedList<T>&>(found->second.typed);
        EraseLast(list, listener);
        if (list.empty()) Table().erase(found);
    }

    static void RemoveListener(EventType eventType, const engine::Action& listener);

    // Calls T's chain with `param` when its callbacks take T; otherwise does nothing.
    template <typename T>
    static void Dispatch(const T& param) {
        auto found = Table().find(typeid(T));
        if (found == Table().end() || found->second.kind != Kind::Typed) return;
        // A chain is a value: listeners changed during the call take effect from the next one.
        TypedList<T> chain = std::any_cast<const TypedList<T>&>(found->second.typed);
        for (const auto& listener : chain) listener(param);
    }

    // Calls T's chain without arguments, or with T's zero value when its callbacks take T.
    template <typename T>
    static void Dispatch() {
        auto found = Table().find(typeid(T));
        if (found == Table().end()) return;
        if (found->second.kind == Kind::NoArguments) {
            std::vector<engine::Action> chain = found->second.plain;
            for (const auto& listener : chain) listener();
        } else {
            Dispatch<T>(T{});
        }
    }

    static void ClearAll();

private:
    enum class Kind { NoArguments, Typed };
    template <typename T>
    using TypedList = std::vector<engine::Delegate<void(const T&)>>;

    struct Chain {
        Kind kind = Kind::NoArguments;
        std::vector<engine::Action> plain;  // Kind::NoArguments
        std::any typed;                     // Kind::Typed: TypedList<T>
    };

    template <typename D>
    static void EraseLast(std::vector<D>& list, const D& listener) {
        for (auto it = list.rbegin(); it != list.rend(); ++it) {
            if (*it == listener) {
                list.erase(std::next(it).base());
                return;
            }
        }
    }

    // The chain of the type, created when absent; a chain of the other kind is a programming error.
    static Chain& ChainFor(const EventType& eventType, Kind kind);
    static std::unordered_map<std::type_index, Chain>& Table();
};
