#pragma once
// The one way the game changes scenes. A request covers the screen with the transition of its kind, waits
// for the covering in scaled time, starts the engine's load, and then offers a triggered interstitial
// while the new scene loads behind the cover. The start-up kind (InitialLoading) starts the load at once
// and offers nothing. While a request waits for its covering, every other request is dropped.
// Registered as ISceneService by Initialize, which must run after the transition service's.
// The interstitial goes through ISceneAds, when one is registered.
#include <memory>

#include "engine/core/Component.h"
#include "framework/Scene/ISceneService.h"
#include "framework/Services/IInitializable.h"

class ITransitionService;

class SceneService : public engine::Component, public ISceneService, public IInitializable {
public:
    engine::Task<std::shared_ptr<engine::SceneLoadOperation>> LoadSceneAsync(TypeScene typeScene,
                                                                             TypeLoading typeLoading,
                                                                             bool additive = false) override;
    engine::Task<std::shared_ptr<engine::SceneLoadOperation>> ReloadSceneAsync() override;
    engine::Task<> UnloadSceneAsync(TypeScene typeScene) override;

    void Initialize() override;

    // True while a request waits for its covering transition.
    bool IsLoading() const { return isLoading; }
    void SetIsLoading(bool value) { isLoading = value; }
    TypeScene CurrentScene() const { return currentScene; }
    TypeLoading CurrentTypeLoading() const { return currentTypeLoading; }

protected:
    void OnDestroy() override;

private:
    ITransitionService* transition = nullptr;  // fetched in Initialize
    bool isLoading = false;
    TypeScene currentScene = TypeScene::Loading;                   // of the last accepted request
    TypeLoading currentTypeLoading = TypeLoading::InitialLoading;  // of the last accepted request
};
