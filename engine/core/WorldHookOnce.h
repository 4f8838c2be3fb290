#pragma once
// A hook added to the current World at most once per World. The hook owns a marker, so the marker dies
// with its World; the weak copy tells whether the current World has the hook yet.
#include <functional>
#include <memory>

#include "engine/core/World.h"

namespace engine {

class WorldHookOnce {
public:
    WorldHookOnce(WorldHook phase, std::function<void()> callback)
        : phase_(phase), callback_(std::move(callback)) {}

    // Adds the hook to the current World unless it has it; nothing without a World.
    void Ensure() {
        World* world = World::TryCurrent();
        if (!world) return;
        if (auto marker = current_.lock(); marker && marker->world == world) return;
        auto marker = std::make_shared<Installed>();
        marker->world = world;
        world->AddHook(phase_, [marker, callback = callback_] { callback(); });
        current_ = marker;
    }

private:
    struct Installed {
        World* world = nullptr;
    };
    WorldHook phase_;
    std::function<void()> callback_;
    std::weak_ptr<Installed> current_;
};

}  // namespace engine
