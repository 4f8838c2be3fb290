#pragma once
// Lays the trays out across the screen, empties a tray whose piece was placed, and deals the next trio
// on the board change that finds every tray empty.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class BlockModel;
class BlockSpawner;
class GameManager;
class Tray;
struct EventChangedGrid;
struct EventTrayShapePlaced;

class TrayManager : public engine::Component {
public:
    // Design time.
    std::vector<engine::Ref<Tray>> trays;
    engine::Ref<GameManager> gameManager;
    engine::Ref<BlockSpawner> spawner;

    // State.
    std::vector<std::shared_ptr<BlockModel>> currentTrio;  // the trio last dealt; an emptied slot is null

    void Init();
    // Null for an index outside the trio.
    std::shared_ptr<BlockModel> GetModelAt(int idx) const;
    const std::vector<std::shared_ptr<BlockModel>>& GetCurrentDataTrays() const { return currentTrio; }

    void OnTrayShapePlaced(const EventTrayShapePlaced& placed);
    void OnGridChange(const EventChangedGrid& eventChangedGrid);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void RemoveSlotAndRefill(int trayId);
    // Spreads the trays across the visible width (Init's first step; again when the screen changes shape).
    void LayOut();
    int screenRevision_ = -1;  // of the shape last laid out
    bool listening = false;
};
