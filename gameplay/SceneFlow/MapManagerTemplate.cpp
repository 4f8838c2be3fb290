#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Templates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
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
#include "gameplay/Hud/GameplayManager.h"
#include "gameplay/Mission/MissionGivers.h"
#include "gameplay/Mission/NPCMission.h"
#include "gameplay/SceneFlow/MapLook.h"
#include "gameplay/SceneFlow/MapManager.h"
#include "gameplay/SceneFlow/MapPlaces.h"
#include "gameplay/World/DialogObject.h"
#include "gameplay/World/FishingZone.h"
#include "gameplay/World/MapInfo.h"
#include "gameplay/World/NPCController.h"
#include "gameplay/World/WorldBuilder.h"
#include "ui/Common/ApplyCanvasCamera.h"
#include "ui/Common/CanvasResolution.h"
#include "ui/Common/SquatControlFit.h"

namespace {

// World layout, in units (100 drawing pixels each): see MapLayout. The water lies on the record's side (sign
// +1 for RightWater, -1 for LeftWater) and the ground on the other.
constexpr float kTile = 2.56f;           // the ground and water tiles
constexpr float kTileOverlap = 1.01f;    // tiles overlap a little, so no seam shows between them
constexpr float kDeadZoneStart = 0.3f;   // the dead zone begins this far out in the water
constexpr float kDeadZoneGap = 0.1f;     // between the deck's edge and the dead zone beside it
constexpr float kDeadZoneEndGap = 0.3f;  // between the deck's end and the dead zone beyond it
constexpr float kWallThickness = 1.0f;
constexpr float kDialogRadius = 2.0f;  // in the car's units
constexpr float kDialogScale = 0.7f;
constexpr float kBubbleHeight = 2.9f;  // in the car's units
constexpr float kJoystickDiameter = 320;
constexpr engine::Vector2 kJoystickPosition{300, 420};  // from the screen's lower-left corner
constexpr int kJoystickCanvasOrder = 10;

// Sorting orders, back to front.
constexpr int kGroundOrder = -30;
constexpr int kFarBankOrder = -29;
constexpr int kDeepWaterOrder = -28;
constexpr int kShoreOrder = -20;
constexpr int kDeckOrder = -10;
constexpr int kDialogOrder = 0;
constexpr int kBubbleOrder = 45;  // over the avatar (40) and its arrow (41), as the givers' bubbles
// The shade that darkens the map while a mutant fish is hooked: over the ground, the water, the props and
// the car, under the fish, the line and the characters.
constexpr int kShadeOrder = 4;
constexpr engine::Color kShadeClear{0, 0, 0, 0};
constexpr engine::Color kShadeDark{0.02f, 0.0f, 0.08f, 0.55f};

using WorldBuilder::AddSprite;
using WorldBuilder::Child;

// Covers the map's height with columns of tiles on the side of `side`, from `from` to at least `to` units
// away from the shore, so that the columns line up with the shore.
void Tile(engine::GameObject& holder, const std::string& sprite, float side, float from, float to,
          int order) {
    const engine::Rect& bounds = MapLayout::kBounds;
    int column = 0;
    for (float d = from; d < to; d += kTile, ++column) {
        int row = 0;
        for (float y = bounds.yMin() - kTile; y < bounds.yMax() + kTile; y += kTile, ++row) {
            engine::GameObject* tile =
                Child(holder.GetName() + "_" + std::to_string(column) + "_" + std::to_string(row), holder,
                      {side * (d + kTile * 0.5f), y + kTile * 0.5f, 0});
            AddSprite(*tile, sprite, order)->flipX = side < 0;
            tile->GetTransform()->SetLocalScale({kTileOverlap, kTileOverlap, 1});
        }
    }
}

// A trigger or solid box spanning `area` (in the map's frame, x already mirrored).
engine::GameObject* AddBox(engine::GameObject& root, const std::string& name, const engine::Rect& area,
                           bool trigger) {
    const engine::Vector2 centre = area.center();
    engine::GameObject* object = Child(name, root, {centre.x, centre.y, 0});
    auto* box = object->AddComponent<engine::BoxCollider2D>();
    box->isTrigger = trigger;
    box->size = area.size();
    return object;
}

// A rectangle of the water-on-the-right frame, mirrored by `side`.
engine::Rect Mirrored(const engine::Rect& area, float side) {
    if (side > 0) return area;
    return engine::Rect::MinMax(-area.xMax(), area.yMin(), -area.xMin(), area.yMax());
}

// Ground, water, shore and props: the map's own look.
void BuildLook(engine::GameObject& root, const MapLook& look, float water) {
    const engine::Rect& bounds = MapLayout::kBounds;
    const float landDepth = -bounds.xMin();
    const float waterWidth = bounds.xMax();
    // Tiles reach a little past the bounds, so the map covers whatever the cameras show.
    Tile(*Child("Ground", root), look.groundTile, -water, 0, landDepth + kTile, kGroundOrder);
    Tile(*Child("Water", root), look.waterTile, water, 0, waterWidth + kTile, kGroundOrder);
    if (!look.farBankTile.empty())
        Tile(*Child("FarBank", root), look.farBankTile, water, look.farBankX, waterWidth + kTile,
             kFarBankOrder);
    for (size_t i = 0; i < look.deepWater.size(); ++i) {
        const MapDeepWater& deep = look.deepWater[i];
        const engine::Sprite* fade = engine::Sprites::Get("world/maps/deep_fade");
        const float width = waterWidth + kTile - deep.fromX;
        const float height = bounds.height + 2 * kTile;
        engine::GameObject* object =
            Child("DeepWater_" + std::to_string(i), root, {water * (deep.fromX + width * 0.5f), 0, 0});
        engine::SpriteRenderer* renderer = AddSprite(*object, "world/maps/deep_fade", kDeepWaterOrder);
        renderer->color = deep.color;
        renderer->flipX = water < 0;
        if (fade && fade->Width() > 0 && fade->Height() > 0)
            object->GetTransform()->SetLocalScale({width * fade->PixelsPerUnit() / fade->Width(),
                                                   height * fade->PixelsPerUnit() / fade->Height(), 1});
    }

    // The shore strip is drawn for water on the right; it is mirrored for water on the left.
    engine::GameObject* shore = Child("Shore", root);
    int row = 0;
    for (float y = bounds.yMin() - kTile; y < bounds.yMax() + kTile; y += kTile, ++row) {
        engine::GameObject* foam = Child("Foam_" + std::to_string(row), *shore, {0, y + kTile * 0.5f, 0});
        AddSprite(*foam, look.shore, kShoreOrder)->flipX = water < 0;
    }

    engine::GameObject* props = Child("Props", root);
    int index = 0;
    for (const MapProp& prop : look.props) {
        const std::string name = prop.sprite.substr(prop.sprite.rfind('/') + 1);
        engine::GameObject* object = Child("Prop_" + std::to_string(index++) + "_" + name, *props,
                                           {water * prop.position.x, prop.position.y, 0});
        object->GetTransform()->SetLocalScale({prop.scale, prop.scale, 1});
        AddSprite(*object, prop.sprite, prop.order)->flipX = prop.flip != (water < 0);
    }
}

// A plain sprite over everything the cameras can show of the map, clear until a mutant fish bites.
engine::SpriteRenderer* AddShade(engine::GameObject& root, float water) {
    const engine::Rect area = Mirrored(MapLayout::kBounds, water);
    engine::GameObject* object = Child("Background", root, {area.center().x, area.center().y, 0});
    engine::SpriteRenderer* shade = AddSprite(*object, "world/map_shade", kShadeOrder);
    shade->color = kShadeClear;
    if (const engine::Sprite* sprite = shade->sprite; sprite && sprite->Width() > 0 && sprite->Height() > 0)
        object->GetTransform()->SetLocalScale(
            {(area.width + 4 * kTile) * sprite->PixelsPerUnit() / sprite->Width(),
             (area.height + 4 * kTile) * sprite->PixelsPerUnit() / sprite->Height(), 1});
    return shade;
}

// The pier with its fishing zone and spot, the dead zones of the water around it and the walls at the map's
// edges. Returns the zone.
FishingZone* BuildPier(engine::GameObject& root, const MapLook& look, float water) {
    using namespace MapLayout;
    const engine::Rect& bounds = kBounds;
    engine::GameObject* pier = Child("Pier", root, {water * (kPierRootX + kPierEndX) * 0.5f, 0, 0});
    AddSprite(*pier, look.pier, kDeckOrder)->flipX = water < 0;

    // The zones are known by their tags; their trigger areas come with the world components that read them.
    engine::GameObject* zone = AddBox(root, "FishingZone", Mirrored(kZone, water), true);
    zone->SetTag("FishingZone");
    auto* fishingZone = zone->AddComponent<FishingZone>();
    const engine::Vector3 zoneCentre = zone->GetTransform()->LocalPosition();
    fishingZone->posFishing.emplace_back(
        Child("PosFishing_1", *zone, engine::Vector3{water * kSpot.x, kSpot.y, 0} - zoneCentre)
            ->GetTransform());

    // The water beyond the edge, beside the deck and beyond its end: falling in there ends in a respawn.
    const float deckTop = kPierHalfWidth + kDeadZoneGap;
    const float deckBottom = -kPierHalfWidth - kDeadZoneGap;
    const engine::Rect deadAreas[] = {
        engine::Rect::MinMax(kDeadZoneStart, deckTop, bounds.xMax() + kTile, bounds.yMax() + kTile),
        engine::Rect::MinMax(kDeadZoneStart, bounds.yMin() - kTile, bounds.xMax() + kTile, deckBottom),
        engine::Rect::MinMax(kPierEndX + kDeadZoneEndGap, deckBottom, bounds.xMax() + kTile, deckTop),
    };
    int dead = 0;
    for (const engine::Rect& area : deadAreas)
        AddBox(root, "DeadZone_" + std::to_string(++dead), Mirrored(area, water), true)->SetTag("DeadZone");

    // The walkable land's edges: the player cannot walk past them.
    const engine::Rect& walk = kWalk;
    const engine::Rect walls[] = {
        engine::Rect::MinMax(walk.xMin() - kWallThickness, walk.yMin(), walk.xMin(), walk.yMax()),
        engine::Rect::MinMax(walk.xMin(), walk.yMax(), bounds.xMax() + kTile, walk.yMax() + kWallThickness),
        engine::Rect::MinMax(walk.xMin(), walk.yMin() - kWallThickness, bounds.xMax() + kTile, walk.yMin()),
    };
    int wall = 0;
    for (const engine::Rect& area : walls)
        AddBox(root, "Wall_" + std::to_string(++wall), Mirrored(area, water), false);
    return fishingZone;
}

void BuildMap(engine::GameObject& root, const DataMapConfig& map) {
    auto* manager = root.AddComponent<MapManager>();
    const float water = map.directionMap == TypeDirectionMap::RightWater ? 1.0f : -1.0f;
    const MapLook& look = MapLook::For(map.mapId);

    BuildLook(root, look, water);
    FishingZone* fishingZone = BuildPier(root, look, water);

    engine::GameObject* spawn =
        Child("PosSqawn", root, {water * MapLayout::kSpawn.x, MapLayout::kSpawn.y, 0});
    // Caught fish land on the open ground beside the pier's root.
    engine::GameObject* landing =
        Child("FishLanding", root, {water * MapLayout::kFishLanding.x, MapLayout::kFishLanding.y, 0});

    // The parked car: talking to it takes the player back to the lobby. MapPlaces places it, below.
    engine::GameObject* dialog = Child("DialogObject", root);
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
    info->background = AddShade(root, water);
    info->normalColor = kShadeClear;
    info->bossColor = kShadeDark;

    // The player's avatar stands at the spawn point and the companion beside it. Their holder stays at the
    // map's origin, so that the spawn point's position reads the same in the map's frame and the world's.
    engine::GameObject* characters = Child("Characters", root);
    auto* controller = Child("FishingController", root)->AddComponent<FishingController>();
    // The mission givers and the car stand where the screen's shape has them, and move when it changes.
    auto* places = root.AddComponent<MapPlaces>();
    places->water = water;
    places->car = dialog;
    for (NPCMission* giver : MissionGivers::Add(root, *controller, map.mapId, {}, {}))
        places->givers.emplace_back(giver);
    places->Apply(CanvasResolution::SquatScreen());
    auto* player = CharBase::CreatePlayerTemplate()->Instantiate<CharBase>(characters->GetTransform());
    player->GetTransform()->SetLocalPosition(spawn->GetTransform()->LocalPosition());
    player->charFishing->fishingController = controller;
    player->charFishing->getFishDonePos = landing->GetTransform();
    // The companion walks behind the player, on the side away from the water.
    const engine::Vector3 companionOffset{water * MapLayout::kCompanionOffsetX, 0, 0};
    auto* companion = CharBase::CreateCompanionTemplate()->Instantiate<CharBase>(characters->GetTransform());
    companion->GetTransform()->SetLocalPosition(spawn->GetTransform()->LocalPosition() +
                                                engine::Vector3{water * MapLayout::kCompanionStartX, 0, 0});
    auto* follower = companion->GetComponent<NPCController>();
    follower->player = player->GetTransform();
    follower->followOffset = {companionOffset.x, companionOffset.y};
    // The scene's camera director follows the player's avatar.
    if (engine::GameObject* directorObject = engine::GameObject::Find("CameraViewController"))
        if (auto* director = directorObject->GetComponent<CameraViewController>()) {
            director->targetFollower = player->GetTransform();
            director->targetSkillCameraFollower = player->GetTransform();
            CameraViewController::SetCameraFollow(director->defaultCam.Get(), player->GetTransform());
            CameraViewController::SetCameraFollow(director->focusCam.Get(), player->GetTransform());
            CameraViewController::SetCameraFollow(director->focusSkillCam.Get(), player->GetTransform());
        }
    // The main camera shows nothing past the map, and clears to the map's far water.
    if (engine::Camera* camera = engine::Camera::Main()) {
        camera->backgroundColor = look.background;
        if (auto* brain = camera->GetComponent<engine::CameraBrain>()) {
            brain->confine = true;
            brain->bounds = Mirrored(MapLayout::kBounds, water);
        }
    }

    engine::Canvas* canvas =
        engine::UiBuilder::CreateCanvas("MapCanvas", kJoystickCanvasOrder, 0.5f, root.GetTransform());
    // Drawn through the main camera among the HUD's canvases, over the gameplay canvas.
    auto* applyCamera = canvas->GetGameObject()->AddComponent<ApplyCanvasCamera>();
    applyCamera->canvas = canvas;
    applyCamera->sortingLayerName = GameplayManager::kSortingLayer;
    applyCamera->sortingLayerOrder = kJoystickCanvasOrder;
    // The joystick follows the screen's height on long and on squat screens (as the HUD does there), and
    // both halfway between.
    canvas->GetGameObject()->AddComponent<CanvasResolution>()->squatMatch = 1;
    engine::Joystick* stick = engine::UiBuilder::CreateJoystick(
        "Joystick", canvas->GetTransform(), kJoystickDiameter, "ui/joystick_bg", "ui/joystick_handle");
    engine::RectTransform* stickRect = engine::RectTransform::Of(stick->GetGameObject());
    engine::UiBuilder::Place(stickRect, {0, 0}, {0.5f, 0.5f}, kJoystickPosition);
    // On a squat screen it fits between the bottom banner's room and the givers' places.
    auto* stickFit = stick->GetGameObject()->AddComponent<SquatControlFit>();
    stickFit->control = stickRect;
    stickFit->drawnHeight = kJoystickDiameter;
    stickFit->topDrop = MapLayout::kSquatControlDrop;
    stickFit->Fit();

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
