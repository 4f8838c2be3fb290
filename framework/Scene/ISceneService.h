#pragma once
#include <memory>

#include "engine/core/SceneManager.h"
#include "engine/task/Task.h"
#include "framework/Scene/TypeLoading.h"
#include "framework/Scene/TypeScene.h"

// Changes scenes behind a covering transition.
class ISceneService {
public:
    virtual ~ISceneService() = default;

    // The engine's load operation of the scene (not loaded yet when this completes), or null when the
    // request was dropped because another one still waits for its covering transition.
    virtual engine::Task<std::shared_ptr<engine::SceneLoadOperation>> LoadSceneAsync(
        TypeScene typeScene, TypeLoading typeLoading, bool additive = false) = 0;
    // The last requested scene again, with the last transition kind.
    virtual engine::Task<std::shared_ptr<engine::SceneLoadOperation>> ReloadSceneAsync() = 0;
    // Completes once the scene is unloaded; throws when it is not loaded.
    virtual engine::Task<> UnloadSceneAsync(TypeScene typeScene) = 0;
};
