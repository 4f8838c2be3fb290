/*
 * Builds the whole object tree of a block puzzle in code and wires its components together through
 * plain public fields. The builder works from the outside in: camera and background, block pool,
 * board with its grid components, trays with their spawner, drag input, canvas with the lose
 * popup, and last the game manager. Each part is created before the parts that point at it, and
 * the links that run back to the manager are filled in at the very end. The helpers above the
 * builder supply the shared block template, the sprites and the list of shapes to deal.
 */
#include <array>
#include <memory>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiBuilder.h"
#include "puzzle/Block/BlockSpawner.h"
#include "puzzle/Block/BlockViewTemplate.h"
#include "puzzle/Block/PoolManager.h"
#include "puzzle/Game/GameManager.h"
#include "puzzle/Game/PopupLose.h"
#include "puzzle/Game/PopupLoseOpener.h"
#include "puzzle/Game/PopupLoseTemplate.h"
#include "puzzle/Game/UIManager.h"
#include "puzzle/Grid/GridController.h"
#include "puzzle/Grid/GridRenderer.h"
#include "puzzle/Grid/PlacementPreviewController.h"
#include "puzzle/Tray/Tray.h"
#include "puzzle/Tray/TrayCollider.h"
#include "puzzle/Tray/TrayManager.h"
#include "puzzle/Tray/WorldDragController.h"
#include "scenes/SceneBuilders.h"

namespace {

constexpr float kCameraSize = 10;  // 20 units high; 11.25 wide on a 9:16 screen
constexpr engine::Color kCameraColor{0.62f, 0.80f, 1.0f, 1};
constexpr engine::Vector3 kBoardPosition{0, 2.2f, 0};
// Height of the trays' centres. With the camera at y 0 the view runs from -10 to 10, so at scale 1
// a 3.3-unit tray box spans -8.25 to -4.95. That leaves 1.75 units below it, and 7.15 units from
// its top up to the board's centre at 2.2.
constexpr float kTrayY = -6.6f;
// A tray's slot and pick-up box at a board scale of 1 (9:16). The tray scales both with the board, as the
// trays' spacing follows the screen's width, so the boxes never overlap: 3.3 x scale against 3.375 x scale
// apart.
constexpr engine::Vector2 kTrayArea{3.3f, 3.3f};
// The shape check in BuildPuzzleScene compares with its own literal 3, one distinct shape for each
// piece of a trio, so the two numbers have to change together.
constexpr int kTrayCount = 3;
constexpr int kPoolPreload = 80;  // a full board, a preview and three trays without growing
// The three orders rise from the background through the board's frame to the tray slots; keep that
// sequence when adding a layer, with gaps left between them for more.
constexpr int kBackgroundOrder = -100;
constexpr int kBoardOrder = -10;
constexpr int kSlotOrder = -5;

// The dealt shapes, in pool order.
constexpr std::array<const char*, 27> kShapeAddresses = {
    "Assets/Puzzle/Shapes/Dot.asset",      "Assets/Puzzle/Shapes/Line2H.asset",
    "Assets/Puzzle/Shapes/Line2V.asset",   "Assets/Puzzle/Shapes/Line3H.asset",
    "Assets/Puzzle/Shapes/Line3V.asset",   "Assets/Puzzle/Shapes/Line4H.asset",
    "Assets/Puzzle/Shapes/Line4V.asset",   "Assets/Puzzle/Shapes/Line5H.asset",
    "Assets/Puzzle/Shapes/Line5V.asset",   "Assets/Puzzle/Shapes/Square2.asset",
    "Assets/Puzzle/Shapes/Square3.asset",  "Assets/Puzzle/Shapes/Corner2A.asset",
    "Assets/Puzzle/Shapes/Corner2B.asset", "Assets/Puzzle/Shapes/Corner2C.asset",
    "Assets/Puzzle/Shapes/Corner2D.asset", "Assets/Puzzle/Shapes/Corner3A.asset",
    "Assets/Puzzle/Shapes/Corner3B.asset", "Assets/Puzzle/Shapes/L3A.asset",
    "Assets/Puzzle/Shapes/L3B.asset",      "Assets/Puzzle/Shapes/L3C.asset",
    "Assets/Puzzle/Shapes/L3D.asset",      "Assets/Puzzle/Shapes/T3A.asset",
    "Assets/Puzzle/Shapes/T3B.asset",      "Assets/Puzzle/Shapes/SH.asset",
    "Assets/Puzzle/Shapes/ZH.asset",       "Assets/Puzzle/Shapes/Rect2x3.asset",
    "Assets/Puzzle/Shapes/Rect3x2.asset",
};

// One block template for the process, so its pool is reused by every load of the scene.
const engine::TemplatePtr& BlockTemplate() {
    // Built on the first call and kept until the process ends; later calls hand out the same
    // pointer, which is what ties every scene load to one pool.
    static const engine::TemplatePtr tmpl = CreateBlockViewTemplate();
    return tmpl;
}

// The new object gets no position of its own, so it sits at its parent's origin; a null parent
// makes it a root object, as for the background.
engine::SpriteRenderer* CreateSprite(const std::string& name, engine::Transform* parent, const char* sprite,
                                     int order) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    auto* renderer = object->AddComponent<engine::SpriteRenderer>();
    renderer->sprite = engine::Sprites::Get(sprite);
    renderer->sortingOrder = order;
    return renderer;
}

// Keeps the order of the address list, but a shape that fails to load closes the gap: if the
// second of the 27 is missing, the third takes index 1. An index in the pool is therefore no fixed
// name for a shape.
BlockSpawner::Shapes LoadShapePool() {
    BlockSpawner::Shapes pool;
    for (const char* address : kShapeAddresses) {
        // A missing or broken shape is logged by the loader and left out.
        if (auto shape = engine::Assets::LoadAssetNow<ShapeData>(address)) pool.push_back(shape);
    }
    return pool;
}

}  // namespace

// The block puzzle: the board over a bright background, three trays under it, the lose popup, and the
// game controller, which starts after every other puzzle component.
void BuildPuzzleScene(engine::Scene&) {
    // Set before the manager's component is added further down, so the order already holds when
    // that component joins the world. Without a current world the step is skipped and the scene is
    // still built.
    if (engine::World* world = engine::World::TryCurrent()) world->SetExecutionOrder<GameManager>(100);

    engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->GetTransform()->SetLocalPosition({0, 0, -10});
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->orthographicSize = kCameraSize;
    camera->backgroundColor = kCameraColor;

    engine::SpriteRenderer* background =
        CreateSprite("Background", nullptr, "puzzle/background", kBackgroundOrder);

    engine::GameObject* poolObject = engine::GameObject::Create("PoolManager");
    auto* poolManager = poolObject->AddComponent<PoolManager>();
    poolManager->leanGameObjectPool = BlockTemplate();
    poolManager->preload = kPoolPreload;

    engine::GameObject* board = engine::GameObject::Create("Board");
    board->GetTransform()->SetLocalPosition(kBoardPosition);
    CreateSprite("Frame", board->GetTransform(), "puzzle/board", kBoardOrder);
    // Placed blocks and the preview hang under the board in separate roots, so both move with it
    // while each can be filled and emptied apart from the other.
    engine::GameObject* blocks = engine::GameObject::Create("Blocks", board->GetTransform());
    engine::GameObject* previewRoot = engine::GameObject::Create("Preview", board->GetTransform());
    auto* gridRenderer = board->AddComponent<GridRenderer>();
    gridRenderer->root = blocks->GetTransform();
    gridRenderer->objBoard = board;
    // This is the renderer of the full-screen background, not of the board's frame, which is
    // created above without being kept.
    gridRenderer->sr = background;
    auto* preview = board->AddComponent<PlacementPreviewController>();
    preview->previewRoot = previewRoot->GetTransform();
    auto* grid = board->AddComponent<GridController>();
    grid->gridRenderer = gridRenderer;
    grid->placementPreviewController = preview;

    engine::GameObject* trayRoot = engine::GameObject::Create("Trays");
    auto* spawner = trayRoot->AddComponent<BlockSpawner>();
    spawner->shapePool = LoadShapePool();
    // Distinct shapes are counted rather than pool entries, so a pool with one shape listed three
    // times counts as 1 and is reported. The error does not stop the build; the trays and the
    // manager are still created.
    if (int distinct = BlockSpawner::CountDistinctShapes(spawner->shapePool); distinct < 3)
        engine::Log::Error("Puzzle: the piece pool holds " + std::to_string(distinct) +
                           " distinct shapes; three are needed to deal a trio, so no piece is dealt");
    auto* trayManager = trayRoot->AddComponent<TrayManager>();
    trayManager->spawner = spawner;
    for (int i = 0; i < kTrayCount; ++i) {
        engine::GameObject* trayObject =
            engine::GameObject::Create("Tray" + std::to_string(i + 1), trayRoot->GetTransform());
        trayObject->SetTag("Tray");
        // All three trays start at x 0, on top of each other; only the height is settled here, and
        // the spread across the screen is left to the tray code.
        trayObject->GetTransform()->SetPosition({0, kTrayY, 0});
        engine::SpriteRenderer* slot =
            CreateSprite("Slot", trayObject->GetTransform(), "puzzle/tray_slot", kSlotOrder);
        trayObject->AddComponent<TrayCollider>()->size = kTrayArea;
        engine::GameObject* container = engine::GameObject::Create("Container", trayObject->GetTransform());
        auto* tray = trayObject->AddComponent<Tray>();
        tray->container = container->GetTransform();
        tray->slot = slot->GetTransform();
        // The same area goes to the collider and to the tray, so the slot that is drawn and the
        // box that is picked up start out equal.
        tray->slotArea = kTrayArea;
        // Trays are appended in creation order, so index 0 is Tray1 and index 2 is Tray3.
        trayManager->trays.emplace_back(tray);
    }

    engine::GameObject* input = engine::GameObject::Create("WorldDragController");
    auto* drag = input->AddComponent<WorldDragController>();

    engine::Canvas* canvas = engine::UiBuilder::CreateCanvas("PuzzleCanvas", 10);
    auto* uiManager = canvas->GetGameObject()->AddComponent<UIManager>();
    engine::GameObject* popupObject = CreatePopupLoseTemplate()->Instantiate(canvas->GetTransform());
    popupObject->SetActive(false);
    // The opener sits on the canvas, which stays active, and holds the popup that was just
    // switched off; on the popup itself it would be inactive along with it.
    canvas->GetGameObject()->AddComponent<PopupLoseOpener>()->popupLose =
        popupObject->GetComponent<PopupLose>();

    engine::GameObject* managerObject = engine::GameObject::Create("GameManager");
    auto* gameManager = managerObject->AddComponent<GameManager>();
    gameManager->grid = grid;
    gameManager->trayManager = trayManager;
    gameManager->poolManager = poolManager;
    gameManager->worldDragController = drag;
    gameManager->uIManager = uiManager;
    // These back links close the circle between the manager and its parts and can only be set once
    // the manager exists. Until here the three fields are not filled in, so nothing added earlier
    // in this function may rely on them.
    gridRenderer->GameManager = gameManager;
    preview->gameManager = gameManager;
    trayManager->gameManager = gameManager;
}
