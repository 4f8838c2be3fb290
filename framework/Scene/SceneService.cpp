#include "framework/Scene/SceneService.h"

#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/task/Awaitables.h"
#include "framework/Scene/ISceneAds.h"
#include "framework/Scene/ITransitionService.h"
#include "framework/Services/ServiceLocator.h"

namespace {

// Clears the service's loading flag when the request leaves its waiting state, however it leaves it: a
// request that throws or is cancelled during its wait must not keep every later request dropped.
class LoadingFlagScope {
public:
    explicit LoadingFlagScope(SceneService* service) : service_(service) { service->SetIsLoading(true); }
    ~LoadingFlagScope() { Clear(); }
    LoadingFlagScope(const LoadingFlagScope&) = delete;
    LoadingFlagScope& operator=(const LoadingFlagScope&) = delete;

    void Clear() {
        if (SceneService* service = service_.Get()) service->SetIsLoading(false);
        service_.Reset();
    }

private:
    engine::Ref<SceneService> service_;
};

}  // namespace

void SceneService::Initialize() {
    if (!ServiceLocator::TryGet<ISceneService>()) ServiceLocator::Register<ISceneService>(this);
    engine::DontDestroyOnLoad(GetGameObject());
    transition = ServiceLocator::Get<ITransitionService>();
}

void SceneService::OnDestroy() {
    if (ServiceLocator::TryGet<ISceneService>() == this) ServiceLocator::Unregister<ISceneService>();
}

engine::Task<std::shared_ptr<engine::SceneLoadOperation>> SceneService::LoadSceneAsync(
    TypeScene typeScene, TypeLoading typeLoading, bool additive) {
    if (isLoading) co_return nullptr;
    LoadingFlagScope loading(this);
    currentScene = typeScene;
    currentTypeLoading = typeLoading;
    const bool covered = typeLoading != TypeLoading::InitialLoading;

    if (covered) {
        if (!transition) throw std::logic_error("SceneService: LoadSceneAsync before Initialize");
        const float seconds = transition->StartTransition(typeLoading, nullptr, nullptr, 0);
        engine::Ref<SceneService> self(this);
        co_await engine::Delay(seconds);
        // The service went with the world: nothing is left to load into.
        if (!self) co_return nullptr;
    }

    // An unknown name is logged by the scene manager and gives no operation.
    std::shared_ptr<engine::SceneLoadOperation> operation = engine::World::Current().Scenes().LoadSceneAsync(
        SceneNameOf(typeScene), additive ? engine::LoadSceneMode::Additive : engine::LoadSceneMode::Single);
    loading.Clear();

    if (ISceneAds* ads = covered ? ServiceLocator::TryGet<ISceneAds>() : nullptr) ads->ShowInterTrigger();
    co_return operation;
}

engine::Task<std::shared_ptr<engine::SceneLoadOperation>> SceneService::ReloadSceneAsync() {
    co_return co_await LoadSceneAsync(currentScene, currentTypeLoading, false);
}

engine::Task<> SceneService::UnloadSceneAsync(TypeScene typeScene) {
    const std::string name = SceneNameOf(typeScene);
    // At the end of the frame, so no object of that scene is destroyed in the middle of its own frame call.
    co_await engine::EndOfFrame();
    engine::SceneManager& scenes = engine::World::Current().Scenes();
    if (!scenes.GetSceneByName(name))
        throw std::runtime_error("SceneService: cannot unload scene '" + name + "': it is not loaded");
    scenes.UnloadScene(name);
}
