#pragma once
#include <string>

#include "engine/core/Component.h"
#include "framework/Services/IInitializable.h"

// A scene object that can be listed for initialisation; it has nothing to set up.
class LaunchManager : public engine::Component, public IInitializable {
public:
    void Initialize() override {}
};

// Launch records declared beside the launch manager; nothing raises them.
struct LaunchStartedEvent {};

struct LaunchCompletedEvent {
    explicit LaunchCompletedEvent(std::string sceneName) : SceneName(std::move(sceneName)) {}
    std::string SceneName;
};
