#pragma once
// Draws the board from its data whenever it changes, one pooled view per occupied cell (recoloured in
// place, taken or given back only where a cell changed), scales the board and the background to the
// screen, and plays the clear effect: fresh views in the placed piece's colour that shine and fade out.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "puzzle/Grid/DataGrid.h"

namespace engine {
class GameObject;
class SpriteRenderer;
class Transform;
}  // namespace engine
class BlockView;
class GameManager;
struct EventChangedGrid;
struct EventClear;

class GridRenderer : public engine::Component {
public:
    static constexpr float kClearFadeSeconds = 0.7f;

    // Design time.
    engine::Ref<::GameManager> GameManager;
    engine::Ref<engine::Transform> root;  // parent of the board's views, in the board frame
    engine::Ref<engine::GameObject> objBoard;
    engine::Ref<engine::SpriteRenderer> sr;  // the background

    // State.
    float cellSize = 1.12f;
    std::vector<std::vector<engine::Ref<BlockView>>> placed;  // [x][y]
    int width = 0;
    int height = 0;

    void Init(int width_, int height_);
    void ApplySnapshot(const CellGrid& snap);
    BlockView* GetFromPool();
    void Recycle(BlockView* g);
    // The background covers the whole screen, cropped on one side.
    void ScaleToScreen();
    // The board scaled by GameHelper::ScaleBoard and the background made to cover the screen; at start
    // and again whenever the screen changes shape (a resized window).
    void FitToScreen();
    void ClearAll();

    void OnGridChange(const EventChangedGrid& eventChangedGrid);
    void OnClear(const EventClear& eventClear);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    int screenRevision_ = -1;  // of the shape last fitted
    bool listening = false;
};
