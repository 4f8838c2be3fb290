#include "engine/core/GameObject.h"
#include "framework/LoadScene/LoadingInitialGame.h"
#include "framework/Services/ServicesBootstrap.h"
#include "scenes/SceneBuilders.h"

// The first scene: the start-up sequence and the first loader.
void BuildLoadingScene(engine::Scene&) {
    auto* loaderObject = engine::GameObject::Create("LoadingInitialGame");
    auto* loader = loaderObject->AddComponent<LoadingInitialGame>();
    loader->timeLoading = 3;

    auto* bootstrapObject = engine::GameObject::Create("ServicesBootstrap");
    auto* bootstrap = bootstrapObject->AddComponent<ServicesBootstrap>();
    bootstrap->loadingInitialGame = loader;
}
