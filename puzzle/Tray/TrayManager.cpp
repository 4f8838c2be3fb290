/*
 * Deals pieces to the trays and keeps `currentTrio` in step with them, indexed by tray id. A
 * placement event empties one tray; a grid change deals again, but only when no tray holds a
 * model. After the last piece the placement event therefore has to come before the grid change for
 * that change to bring new pieces. Init sets up the row, the spawner and the trays before any of
 * this.
 */
#include "puzzle/Tray/TrayManager.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "framework/EventBus/EventBus.h"
#include "framework/EventBus/PuzzleEvents.h"
#include "puzzle/Block/BlockModel.h"
#include "puzzle/Block/BlockSpawner.h"
#include "puzzle/Game/GameManager.h"
#include "puzzle/Grid/DataGrid.h"
#include "puzzle/Tray/Tray.h"

namespace {
using PlacedHandler = engine::Delegate<void(const EventTrayShapePlaced&)>;
using GridHandler = engine::Delegate<void(const EventChangedGrid&)>;
}  // namespace

void TrayManager::Start() {
    EventBus::AddListener<EventTrayShapePlaced>(PlacedHandler::Bind(this, &TrayManager::OnTrayShapePlaced),
                                                0);
    EventBus::AddListener<EventChangedGrid>(GridHandler::Bind(this, &TrayManager::OnGridChange), 0);
    listening = true;
}

void TrayManager::OnDestroy() {
    if (!listening) return;
    EventBus::RemoveListener<EventTrayShapePlaced>(
        PlacedHandler::Bind(this, &TrayManager::OnTrayShapePlaced));
    EventBus::RemoveListener<EventChangedGrid>(GridHandler::Bind(this, &TrayManager::OnGridChange));
}

void TrayManager::Update() {
    // A revision of -1 means that LayOut has not run yet; the first layout is left to Init.
    if (screenRevision_ != -1 && screenRevision_ != engine::Screen::Revision()) LayOut();
}

void TrayManager::Init() {
    LayOut();
    if (BlockSpawner* s = spawner.Get()) s->Init();
    for (int i = 0; i < static_cast<int>(trays.size()); ++i) {
        Tray* tray = trays[i].Get();
        if (!tray) continue;
        // The index becomes the id, which RemoveSlotAndRefill uses to find the entry in
        // currentTrio. It also has to precede the Reload, which needs the game manager to give old
        // views back to the pool.
        tray->Init(i, this, gameManager.Get());
        tray->Reload(nullptr, nullptr);
    }
}

void TrayManager::LayOut() {
    screenRevision_ = engine::Screen::Revision();
    if (engine::Camera* camera = engine::Camera::Main()) {
        const float W = 2 * camera->orthographicSize * engine::Screen::Width() / engine::Screen::Height();
        const int n = static_cast<int>(trays.size());
        for (int i = 0; i < n; ++i) {
            Tray* tray = trays[i].Get();
            if (!tray) continue;
            // A single tray goes to the middle, which also avoids dividing by zero. Three trays in
            // a view 10 wide get 0, 0.5 and 1, hence x = -3, 0 and 3; y and z stay as they are.
            float d = n == 1 ? 0.5f : static_cast<float>(i) / static_cast<float>(n - 1);
            engine::Vector3 p = tray->GetTransform()->Position();
            p.x = -0.3f * W + 0.6f * W * std::clamp(d, 0.0f, 1.0f);
            tray->GetTransform()->SetPosition(p);
        }
    }
}

// Null for an index out of range and for a piece already placed.
std::shared_ptr<BlockModel> TrayManager::GetModelAt(int idx) const {
    if (idx < 0 || idx >= static_cast<int>(currentTrio.size())) return nullptr;
    return currentTrio[idx];
}

void TrayManager::OnTrayShapePlaced(const EventTrayShapePlaced& placed) {
    if (placed.iInteractTray) RemoveSlotAndRefill(placed.iInteractTray->GetId());
}

// Only empties the slot; the refill waits for OnGridChange.
void TrayManager::RemoveSlotAndRefill(int trayId) {
    for (const auto& ref : trays) {
        Tray* tray = ref.Get();
        if (tray && tray->GetId() == trayId) tray->Reload(nullptr, nullptr);
    }
    // Set to null, not erased, so the other pieces keep the index that matches their tray.
    if (trayId >= 0 && trayId < static_cast<int>(currentTrio.size())) currentTrio[trayId] = nullptr;
}

void TrayManager::OnGridChange(const EventChangedGrid& eventChangedGrid) {
    // One piece left in any tray is enough to put off the deal.
    for (const auto& ref : trays)
        if (Tray* tray = ref.Get(); tray && tray->GetCurrentModel()) return;
    BlockSpawner* s = spawner.Get();
    if (!s || !eventChangedGrid.dataGrid) {
        engine::Log::Error("TrayManager: no piece generator or board to deal from");
        return;
    }
    try {
        currentTrio = s->GenerateThree(*eventChangedGrid.dataGrid);
    } catch (const std::exception& e) {
        // A pool left empty by missing shape assets: nothing can be dealt, and the game is lost.
        engine::Log::Error(std::string("TrayManager: cannot deal a trio: ") + e.what());
        // The trays are empty at this point, so the list is emptied to agree with them.
        currentTrio.clear();
        return;
    }
    if (currentTrio.size() < trays.size())
        engine::Log::Error("TrayManager: the piece generator dealt " + std::to_string(currentTrio.size()) +
                           " pieces for " + std::to_string(trays.size()) + " trays");
    // Collects the log text, for example "dealt 2x1 (0,0) (1,0); 1x1 (0,0)".
    std::string dealt;
    for (const auto& model : currentTrio) {
        if (!model || !model->shape) continue;
        dealt += dealt.empty() ? " " : "; ";
        dealt += std::to_string(model->shape->GetWidth()) + "x" + std::to_string(model->shape->GetHeight());
        for (Vector2Int cell : model->shape->cells())
            dealt += " (" + std::to_string(cell.x) + "," + std::to_string(cell.y) + ")";
    }
    engine::Log::Info("TrayManager: dealt" + dealt);
    // Stops at the shorter list, so trays without a piece stay empty. The board is passed along so
    // that each new piece is tested for a fit at once, without waiting for another grid change.
    for (size_t i = 0; i < trays.size() && i < currentTrio.size(); ++i)
        if (Tray* tray = trays[i].Get()) tray->Reload(currentTrio[i], eventChangedGrid.dataGrid.get());
}
