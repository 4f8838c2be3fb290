#pragma once
#include <string>

// Declared beside the scene service; nothing raises it and it is not a bus event.
struct SceneLoadedEvent {
    explicit SceneLoadedEvent(std::string sceneName) : SceneName(std::move(sceneName)) {}
    std::string SceneName;
};
