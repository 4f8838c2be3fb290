#include "data/Services/IDataFish.h"
#include "data/Services/IDataMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "framework/Services/ServiceLocator.h"
#include "gameplay/Fish/FishBase.h"
#include "gameplay/Hud/GameplayManager.h"
#include "gameplay/SceneFlow/LevelManager.h"
#include "gameplay/SceneFlow/MapManager.h"
#include "scenes/SceneBuilders.h"

namespace {
constexpr float kCameraSize = 9.6f;  // half the 1920-pixel reference height, at 100 pixels a unit
constexpr engine::Color kWater{0.18f, 0.66f, 0.88f, 1};
}  // namespace

// The main game: the camera, the level manager, which builds the current map when the scene starts, and
// the HUD.
// The maps' and the fish's templates are registered here from their records, which are loaded by now.
void BuildMainGameScene(engine::Scene&) {
    if (IDataMap* dataMap = ServiceLocator::TryGet<IDataMap>())
        MapManager::RegisterTemplates(dataMap->GetTotalMap());
    else
        engine::Log::Error("MainGame: no map service is registered; no map template is available");
    if (IDataFish* dataFish = ServiceLocator::TryGet<IDataFish>()) FishBase::RegisterTemplates(*dataFish);

    engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->GetTransform()->SetLocalPosition({0, 0, -10});
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->orthographicSize = kCameraSize;
    camera->backgroundColor = kWater;

    // The scene's own initialisables (the HUD and the gameplay manager) are listed in `inits` as they
    // are added to the scene.
    auto* level = engine::GameObject::Create("LevelManager")->AddComponent<LevelManager>();

    // The HUD binds to the level's map (the avatar and the fishing controller) once the map is built.
    GameplayManager::CreateTemplate()->Instantiate<GameplayManager>()->levelManager = level;
}
