#pragma once
#include <string>

// Declared beside the scene service; nothing raises it and it is not a bus event.
struct SceneLoadingEvent {
    SceneLoadingEvent(std::string sceneName, float progress)
        : SceneName(std::move(sceneName)), Progress(progress) {}
    std::string SceneName;
    float Progress;
};
