#include <memory>
#include <string>

#include "engine/assets/Templates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"
#include "engine/render/VirtualCamera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "gameplay/Camera/CameraViewController.h"
#include "gameplay/Character/CharBase.h"
#include "gameplay/Character/CharFishing.h"
#include "gameplay/Fishing/FishingController.h"
#include "gameplay/Mission/MissionGivers.h"
#include "gameplay/SceneFlow/MapManager.h"
#include "gameplay/World/DialogObject.h"
#include "gameplay/World/FishingZone.h"
#include "gameplay/World/MapInfo.h"
#include "gameplay/World/NPCController.h"

namespace {

// World layout, in units (100 drawing pixels each). The shore runs along x = 0; the water lies on the
// record's side (sign +1 for RightWater, -1 for LeftWater) and the sand on the other.
constexpr float kTile = 2.56f;  // the sand and water tiles
constexpr int kHalfColumns = 5;
constexpr int kHalfRows = 5;
constexpr float kFoamHeight = 2.56f;
constexpr float kDeckX = 0.8f;  // the deck's centre, inland from the shore
constexpr float kSpotX = 0.4f;  // the fishing spots, inland from the shore
constexpr float kSpotYs[] = {-1.6f, 0.0f, 1.6f};
constexpr float kDeadZoneStart = 0.3f;  // the dead zone begins this far out in the water
constexpr float kZoneDepth = 3.0f;      // the fishing zone reaches this far inland
constexpr float kZoneHeight = 6.4f;
constexpr float kDialogRadius = 2.0f;                     // in the car's units
constexpr engine::Vector3 kCompanionOffset{-1.2f, 0, 0};  // from the spawn point
constexpr engine::Vector3 kSpawn{4.0f, -2.0f, 0};         // x inland
constexpr engine::Vector3 kDialogObject{3.2f, 4.0f, 0};   // x inland
constexpr float kDialogScale = 0.7f;
constexpr float kBubbleHeight = 3.2f;  // in the car's units
constexpr float kJoystickDiameter = 320;
constexpr engine::Vector2 kJoystickPosition{300, 420};  // from the screen's lower-left corner
constexpr int kJoystickCanvasOrder = 10;

// Sorting orders, back to front.
constexpr int kGroundOrder = -30;
constexpr int kShoreOrder = -20;
constexpr int kDeckOrder = -10;
constexpr int kDialogOrder = 0;
constexpr int kBubbleOrder = 20;

engine::GameObject* Child(const std::string& name, engine::GameObject& parent,
                          engine::Vector3 position = {}) {
    engine::GameObject* object = engine::GameObject::Create(name, parent.GetTransform());
    object->GetTransform()->SetLocalPosition(position);
    return object;
}

engine::SpriteRenderer* AddSprite(engine::GameObject& object, const std::string& sprite, int sortingOrder) {
    auto* renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer->sprite = engine::Sprites::Get(sprite);
    renderer->sortingOrder = sortingOrder;
    return renderer;
}

// Fills one half of the map with tiles: the half on the side of `sign`.
void TileHalf(engine::GameObject& holder, const std::string& sprite, float sign) {
    for (int column = 0; column < kHalfColumns; ++column) {
        const float x = sign * (kTile * 0.5f + kTile * static_cast<float>(column));
        for (int row = -kHalfRows; row < kHalfRows; ++row) {
            const float y = kTile * 0.5f + kTile * static_cast<float>(row);
            engine::GameObject* tile =
                Child(holder.GetName() + "_" + std::to_string(column) + "_" + std::to_string(row + kHalfRows),
                      holder, {x, y, 0});
            AddSprite(*tile, sprite, kGroundOrder);
        }
    }
}

void BuildMap(engine::GameObject& root, const DataMapConfig& map) {
    auto* manager = root.AddComponent<MapManager>();
    const float water = map.directionMap == TypeDirectionMap::RightWater ? 1.0f : -1.0f;
    const float inland = -water;

    TileHalf(*Child("Ground", root), "world/map_sand_tile", inland);
    TileHalf(*Child("Water", root), "world/map_water_tile", water);

    // The foam strip is drawn for water on the right; it is mirrored for water on the left.
    engine::GameObject* shore = Child("Shore", root);
    for (int row = -kHalfRows; row < kHalfRows; ++row) {
        const float y = kFoamHeight * 0.5f + kFoamHeight * static_cast<float>(row);
        engine::GameObject* foam = Child("Foam_" + std::to_string(row + kHalfRows), *shore, {0, y, 0});
        AddSprite(*foam, "world/shore_foam", kShoreOrder)->flipX = water < 0;
    }

    // Where the player fishes: a deck on the shore, its spots at the water's edge. The zones are known by
    // their tags; their trigger areas come with the world components that read them.
    engine::GameObject* zone = Child("FishingZone", root, {inland * kDeckX, 0, 0});
    zone->SetTag("FishingZone");
    AddSprite(*zone, "world/fishing_deck", kDeckOrder);
    auto* zoneArea = zone->AddComponent<engine::BoxCollider2D>();
    zoneArea->isTrigger = true;
    zoneArea->size = {kZoneDepth, kZoneHeight};
    zoneArea->offset = {inland * (kZoneDepth * 0.5f - kDeckX), 0};
    auto* fishingZone = zone->AddComponent<FishingZone>();
    int spot = 0;
    for (float y : kSpotYs)
        fishingZone->posFishing.emplace_back(
            Child("PosFishing_" + std::to_string(++spot), *zone, {inland * kSpotX - inland * kDeckX, y, 0})
                ->GetTransform());

    // The water beyond the edge: falling in there ends in a respawn.
    const float deadHalfWidth = (kTile * kHalfColumns - kDeadZoneStart) * 0.5f;
    engine::GameObject* dead = Child("DeadZone", root, {water * (kDeadZoneStart + deadHalfWidth), 0, 0});
    dead->SetTag("DeadZone");
    auto* deadArea = dead->AddComponent<engine::BoxCollider2D>();
    deadArea->isTrigger = true;
    deadArea->size = {deadHalfWidth * 2, kTile * kHalfRows * 2};

    engine::GameObject* spawn = Child("PosSqawn", root, {inland * kSpawn.x, kSpawn.y, 0});

    // The parked car: talking to it takes the player back to the lobby.
    engine::GameObject* dialog = Child("DialogObject", root, {inland * kDialogObject.x, kDialogObject.y, 0});
    dialog->SetTag("Interactive");
    dialog->GetTransform()->SetLocalScale({kDialogScale, kDialogScale, 1});
    AddSprite(*dialog, "world/lobby_car", kDialogOrder)->flipX = water > 0;
    engine::GameObject* bubble = Child("BubbleDialog", *dialog, {0, kBubbleHeight, 0});
    AddSprite(*bubble, "world/dialog_bubble", kBubbleOrder);
    bubble->SetActive(false);
    auto* dialogArea = dialog->AddComponent<engine::CircleCollider2D>();
    dialogArea->isTrigger = true;
    dialogArea->radius = kDialogRadius;
    dialog->AddComponent<DialogObject>()->bubbleDialog = bubble;

    auto* info = root.AddComponent<MapInfo>();
    info->playerSpawnPos = spawn->GetTransform();
    info->fishingPos = fishingZone->posFishing;

    // The player's avatar stands at the spawn point and the companion beside it. Their holder stays at the
    // map's origin, so that the spawn point's position reads the same in the map's frame and the world's.
    engine::GameObject* characters = Child("Characters", root);
    auto* controller = Child("FishingController", root)->AddComponent<FishingController>();
    MissionGivers::Add(root, *controller, map.mapId, {inland * 3.2f, -7.0f, 0});
    auto* player = CharBase::CreatePlayerTemplate()->Instantiate<CharBase>(characters->GetTransform());
    player->GetTransform()->SetLocalPosition(spawn->GetTransform()->LocalPosition());
    player->charFishing->fishingController = controller;
    auto* companion = CharBase::CreateCompanionTemplate()->Instantiate<CharBase>(characters->GetTransform());
    companion->GetTransform()->SetLocalPosition(spawn->GetTransform()->LocalPosition() + kCompanionOffset);
    companion->GetComponent<NPCController>()->player = player->GetTransform();
    // The scene's camera director follows the player's avatar.
    if (engine::GameObject* directorObject = engine::GameObject::Find("CameraViewController"))
        if (auto* director = directorObject->GetComponent<CameraViewController>()) {
            director->targetFollower = player->GetTransform();
            director->targetSkillCameraFollower = player->GetTransform();
            CameraViewController::SetCameraFollow(director->defaultCam.Get(), player->GetTransform());
            CameraViewController::SetCameraFollow(director->focusCam.Get(), player->GetTransform());
            CameraViewController::SetCameraFollow(director->focusSkillCam.Get(), player->GetTransform());
        }

    engine::Canvas* canvas =
        engine::UiBuilder::CreateCanvas("MapCanvas", kJoystickCanvasOrder, 0.5f, root.GetTransform());
    engine::Joystick* stick = engine::UiBuilder::CreateJoystick(
        "Joystick", canvas->GetTransform(), kJoystickDiameter, "ui/joystick_bg", "ui/joystick_handle");
    engine::UiBuilder::Place(engine::RectTransform::Of(stick->GetGameObject()), {0, 0}, {0.5f, 0.5f},
                             kJoystickPosition);

    manager->posSqawn = spawn->GetTransform();
    manager->joystick = stick;
    manager->character = player;
    manager->npcCharacter = companion;
    manager->fishingController = controller;
}

}  // namespace

engine::TemplatePtr MapManager::CreateTemplate(const DataMapConfig& map) {
    return std::make_shared<engine::Template>("Map_" + std::to_string(map.mapId),
                                              [map](engine::GameObject& root) { BuildMap(root, map); });
}

int MapManager::RegisterTemplates(const std::vector<DataMapConfig>& maps) {
    int registered = 0;
    for (const DataMapConfig& map : maps) {
        if (map.TemplateMap.empty()) {
            engine::Log::Error("MapManager: map " + std::to_string(map.mapId) + " names no template");
            continue;
        }
        if (engine::Templates::Contains(map.TemplateMap)) continue;
        engine::Templates::Register(map.TemplateMap, CreateTemplate(map));
        ++registered;
    }
    return registered;
}
