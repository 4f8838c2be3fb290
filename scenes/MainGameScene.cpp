#include "data/Services/IDataFish.h"
#include "data/Services/IDataMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/CameraFraming.h"
#include "engine/render/CameraImpulseSource.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"
#include "engine/render/VirtualCamera.h"
#include "framework/Services/ServiceLocator.h"
#include "gameplay/Camera/CameraViewController.h"
#include "gameplay/Fish/FishBase.h"
#include "gameplay/Hud/GameplayManager.h"
#include "gameplay/SceneFlow/LevelManager.h"
#include "gameplay/SceneFlow/MapManager.h"
#include "scenes/SceneBuilders.h"

namespace {
constexpr float kCameraSize = 9.6f;  // half the 1920-pixel reference height, at 100 pixels a unit
constexpr engine::Color kWater{0.18f, 0.66f, 0.88f, 1};
constexpr float kCameraBlend = 0.5f;      // the switch time between the virtual cameras
constexpr float kSkillCameraSize = 7.5f;  // the skill camera comes closer
constexpr float kFishingOffsetX = 2.6f;   // keeps the player at the edge and the water in view
constexpr float kFocusFxScale = 12;
constexpr int kFocusFxOrder = 60;

engine::VirtualCamera* AddVirtualCamera(const char* name, engine::Transform* parent, float size) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    object->SetActive(false);
    auto* vcam = object->AddComponent<engine::VirtualCamera>();
    vcam->orthographicSize = size;
    object->AddComponent<engine::CameraFraming>();
    return vcam;
}

// The camera director with its three virtual cameras, its impulse source and the mutant-bite focus glow;
// the map hands it the player to follow when it is built.
CameraViewController* AddCameraDirector() {
    engine::GameObject* root = engine::GameObject::Create("CameraViewController");
    auto* director = root->AddComponent<CameraViewController>();
    director->defaultCam = AddVirtualCamera("DefaultCam", root->GetTransform(), kCameraSize);
    director->focusCam = AddVirtualCamera("FishingCam", root->GetTransform(), kCameraSize);
    director->focusSkillCam = AddVirtualCamera("SkillCam", root->GetTransform(), kSkillCameraSize);
    director->focusOffsetX = kFishingOffsetX;
    director->impulseSource = engine::GameObject::Create("ImpulseSource", root->GetTransform())
                                  ->AddComponent<engine::CameraImpulseSource>();
    engine::GameObject* focus = engine::GameObject::Create("FocusFX", root->GetTransform());
    focus->GetTransform()->SetLocalScale({kFocusFxScale, kFocusFxScale, 1});
    auto* glow = focus->AddComponent<engine::SpriteRenderer>();
    glow->sprite = engine::Sprites::Get("effects/skill_glow");
    glow->color = {1, 0.3f, 0.3f, 0.35f};
    glow->sortingOrder = kFocusFxOrder;
    director->focusFX = focus;
    return director;
}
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
    cameraObject->AddComponent<engine::CameraBrain>()->defaultBlend = kCameraBlend;
    CameraViewController* director = AddCameraDirector();

    // The scene's own initialisables (the HUD and the gameplay manager) are listed in `inits` as they
    // are added to the scene.
    auto* level = engine::GameObject::Create("LevelManager")->AddComponent<LevelManager>();

    // The HUD binds to the level's map (the avatar and the fishing controller) once the map is built.
    auto* hud = GameplayManager::CreateTemplate()->Instantiate<GameplayManager>();
    hud->levelManager = level;
    hud->cameraController = director;
}
