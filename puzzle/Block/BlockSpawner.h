#pragma once
// Deals the trio that refills the trays. On an open board: three different shapes that each fit
// somewhere (random mode). On a crowded board, or when a row or column lacks a single cell: three
// side-by-side placements that together complete a line, so the player is offered a way out (advanced
// mode), falling back to random mode. A trio always has three different colours.
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Random.h"
#include "puzzle/Block/BlockColor.h"
#include "puzzle/Block/BlockModel.h"
#include "puzzle/Block/ShapeData.h"
#include "puzzle/Block/Vector2Int.h"

struct DataGrid;

class BlockSpawner : public engine::Component {
public:
    static constexpr int kMaxCandidatesPerShape = 300;
    static constexpr int kAdvancedAttempts = 4000;
    static constexpr float kCrowdedRatio = 0.8f;
    using Shapes = std::vector<std::shared_ptr<const ShapeData>>;
    using Trio = std::vector<std::shared_ptr<BlockModel>>;
    using BoolGrid = std::vector<std::vector<bool>>;  // [x][y]

    // Design time.
    Shapes shapePool;  // the same asset may appear more than once

    void Init() {}

    // Three models. Throws "shapePool empty", and refuses (throws) a pool of fewer than three distinct
    // shape assets, which could not fill the three trays.
    Trio GenerateThree(const DataGrid& dataGrid);
    static int CountDistinctShapes(const Shapes& pool);
    bool ShouldUseAdvanced(const DataGrid& grid) const;
    Trio GenerateThreeAdvanced(const DataGrid& dataGrid);
    Trio GenerateThreeRandom(const DataGrid& dataGrid);
    std::vector<BlockColor> GetDistinctColors(int n);

    static std::vector<Vector2Int> GetAbs(const ShapeData& s, int ox, int oy);
    static bool Disjoint(const std::vector<Vector2Int>& a, const std::vector<Vector2Int>& b);
    static void Mark(BoolGrid& sim, const std::vector<Vector2Int>& abs);
    static bool Clearable(const BoolGrid& sim, int w, int h);

    // Fisher-Yates from the end, on the shared random source.
    template <typename T>
    static void Shuffle(std::vector<T>& list) {
        for (int n = static_cast<int>(list.size()); n >= 2; --n) {
            int k = engine::Random::Global().Range(0, n);
            std::swap(list[static_cast<size_t>(k)], list[static_cast<size_t>(n - 1)]);
        }
    }

private:
    struct Candidate {
        std::shared_ptr<const ShapeData> shape;
        int ox = 0;
        int oy = 0;
        std::vector<Vector2Int> abs;
    };
    Trio Colour(const Shapes& shapes);
};
