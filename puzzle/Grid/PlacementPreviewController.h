#pragma once
// While a piece is dragged over a cell where it fits: a see-through ghost of the piece and, at full
// alpha with their shine, the cells of the lines it would complete.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "puzzle/Block/BlockColor.h"

namespace engine {
class Transform;
}
class BlockView;
class GameManager;
class ShapeData;
struct DataClear;

class PlacementPreviewController : public engine::Component {
public:
    static constexpr float kGhostAlpha = 0.6f;

    // Design time.
    engine::Ref<engine::Transform> previewRoot;  // also the frame in which drags map to cells
    engine::Ref<GameManager> gameManager;

    // State.
    std::vector<engine::Ref<BlockView>> spawned;
    float cellSize = 1.12f;
    int width = 0;
    int height = 0;

    void Init(int width_, int height_);
    void ShowPreview(const ShapeData& shape, const DataClear& dataClear, int ox, int oy, BlockColor color);
    void ClearPreview();
    BlockView* GetPreview();
    void RecyclePreview(BlockView* g);
    engine::Transform* GetPreviewRoot() const;
};
