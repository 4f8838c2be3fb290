#pragma once

// Marker of every record the EventBus carries. Polymorphic so that a raise through a base reference still
// finds the record's exact type.
class IGameEvent {
public:
    virtual ~IGameEvent() = default;
};
