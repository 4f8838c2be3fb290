/*
 * Keeps every listener chain in one map keyed by type, shared with the header's templates. Both
 * AddListener forms reach their chain through ChainFor, which settles the chain's kind.
 */
#include "framework/EventBus/EventDispatcher.h"

#include "engine/core/Log.h"
#include "engine/core/Str.h"

std::unordered_map<std::type_index, EventDispatcher::Chain>& EventDispatcher::Table() {
    static std::unordered_map<std::type_index, Chain> eventDictionary;
    return eventDictionary;
}

EventDispatcher::Chain& EventDispatcher::ChainFor(const EventType& eventType, Kind kind) {
    auto [found, created] = Table().try_emplace(eventType.index);
    Chain& chain = found->second;
    if (created) {
        // The first listener fixes the kind; adding the other kind throws until the chain is
        // erased.
        chain.kind = kind;
    } else if (chain.kind != kind) {
        throw std::logic_error("EventDispatcher: listeners of " + *eventType.name +
                               " must all take the same arguments");
    }
    return chain;
}

void EventDispatcher::AddListener(EventType eventType, engine::Action listener) {
    if (!eventType.isEventParam)
        engine::Log::Warning(engine::Str::Format("Type {0} must implement IEventParam.", *eventType.name));
    ChainFor(eventType, Kind::NoArguments).plain.push_back(std::move(listener));
}

void EventDispatcher::RemoveListener(EventType eventType, const engine::Action& listener) {
    auto found = Table().find(eventType.index);
    if (found == Table().end() || found->second.kind != Kind::NoArguments) return;
    EraseLast(found->second.plain, listener);
    if (found->second.plain.empty()) Table().erase(found);
}

void EventDispatcher::ClearAll() {
    // Listeners are destroyed with `old` on return, when the table is already empty, so a
    // destructor that calls back in cannot disturb a map being torn down.
    auto old = std::move(Table());
    Table().clear();
}
