/*
 * Chooses three shapes from the pool to suit the board and gives them colours. GenerateThree
 * checks the pool, then ShouldUseAdvanced picks the generator; the advanced one hands over to the
 * random one when it has too few placements or runs out of attempts. Both finish in Colour. The
 * grid passed in is only read, as trial placements are marked on a copy of its occupancy.
 */
#include "puzzle/Block/BlockSpawner.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "framework/Helpers/GameHelper.h"
#include "puzzle/Grid/DataGrid.h"

namespace {
constexpr int kTrioSize = 3;

// The upper end is exclusive, so the result is an index from 0 to n - 1 and n must be positive.
int RandomIndex(int n) {
    return engine::Random::Global().Range(0, n);
}
}  // namespace

BlockSpawner::Trio BlockSpawner::GenerateThree(const DataGrid& dataGrid) {
    if (shapePool.empty()) throw std::runtime_error("shapePool empty");
    // Random mode never deals one asset twice in a trio: three trays need three distinct assets.
    const int distinct = CountDistinctShapes(shapePool);
    if (distinct < kTrioSize)
        throw std::runtime_error("shapePool holds " + std::to_string(distinct) +
                                 " distinct shapes; a trio needs 3");
    return ShouldUseAdvanced(dataGrid) ? GenerateThreeAdvanced(dataGrid) : GenerateThreeRandom(dataGrid);
}

// Compares pointers, not cells: two assets of the same form count as two. A pool of A, A, null, B
// gives 2.
int BlockSpawner::CountDistinctShapes(const Shapes& pool) {
    std::vector<const ShapeData*> seen;
    for (const auto& shape : pool)
        if (shape && std::find(seen.begin(), seen.end(), shape.get()) == seen.end())
            seen.push_back(shape.get());
    return static_cast<int>(seen.size());
}

bool BlockSpawner::ShouldUseAdvanced(const DataGrid& grid) const {
    int occupied = 0;
    for (int x = 0; x < grid.Width; ++x)
        for (int y = 0; y < grid.Height; ++y)
            if (grid.Cells[x][y]) ++occupied;
    // The comparison is strict. On an 8 x 8 board 51 occupied cells give 0.797 and do not count as
    // crowded, while 52 give 0.8125 and do.
    if (static_cast<float>(occupied) / static_cast<float>(grid.Width * grid.Height) > kCrowdedRatio)
        return true;
    for (int y = 0; y < grid.Height; ++y) {
        int empty = 0;
        for (int x = 0; x < grid.Width; ++x)
            if (!grid.Cells[x][y]) ++empty;
        // Exactly one gap counts; a line that is already full has none and does not trigger the
        // mode.
        if (empty == 1) return true;
    }
    for (int x = 0; x < grid.Width; ++x) {
        int empty = 0;
        for (int y = 0; y < grid.Height; ++y)
            if (!grid.Cells[x][y]) ++empty;
        if (empty == 1) return true;
    }
    return false;
}

BlockSpawner::Trio BlockSpawner::GenerateThreeAdvanced(const DataGrid& dataGrid) {
    std::vector<Candidate> candidates;
    // A shape listed twice in the pool adds its placements twice and is therefore drawn more
    // often.
    for (const auto& shape : shapePool) {
        if (!shape) continue;
        int found = 0;
        // The cap counts accepted origins per shape, scanning column by column from x = 0. An 8 x
        // 8 board has 64 origins, so there it is never reached.
        for (int ox = 0; ox < dataGrid.Width && found < kMaxCandidatesPerShape; ++ox) {
            for (int oy = 0; oy < dataGrid.Height && found < kMaxCandidatesPerShape; ++oy) {
                if (!GameHelper::CanPlaceShape(*shape, dataGrid, ox, oy)) continue;
                candidates.push_back({shape, ox, oy, GetAbs(*shape, ox, oy)});
                ++found;
            }
        }
    }
    if (candidates.size() < kTrioSize) return GenerateThreeRandom(dataGrid);

    BoolGrid occupancy(static_cast<size_t>(dataGrid.Width),
                       std::vector<bool>(static_cast<size_t>(dataGrid.Height)));
    for (int x = 0; x < dataGrid.Width; ++x)
        for (int y = 0; y < dataGrid.Height; ++y) occupancy[x][y] = dataGrid.Cells[x][y].has_value();

    const int count = static_cast<int>(candidates.size());
    for (int attempt = 0; attempt < kAdvancedAttempts; ++attempt) {
        // The draws are independent. Drawing one placement twice is rejected below because its
        // cells overlap themselves, but two separate placements of one shape may pass, so this
        // mode can deal a shape more than once.
        const Candidate& a = candidates[static_cast<size_t>(RandomIndex(count))];
        const Candidate& b = candidates[static_cast<size_t>(RandomIndex(count))];
        const Candidate& c = candidates[static_cast<size_t>(RandomIndex(count))];
        if (!Disjoint(a.abs, b.abs) || !Disjoint(a.abs, c.abs) || !Disjoint(b.abs, c.abs)) continue;
        // A fresh copy for each attempt, so marks from a rejected trio do not carry over.
        BoolGrid sim = occupancy;
        Mark(sim, a.abs);
        Mark(sim, b.abs);
        Mark(sim, c.abs);
        if (Clearable(sim, dataGrid.Width, dataGrid.Height)) return Colour({a.shape, b.shape, c.shape});
    }
    return GenerateThreeRandom(dataGrid);
}

BlockSpawner::Trio BlockSpawner::GenerateThreeRandom(const DataGrid& dataGrid) {
    Shapes fitting;
    for (const auto& shape : shapePool)
        if (shape && GameHelper::HasAnyValidPlacement(*shape, dataGrid)) fitting.push_back(shape);
    Shuffle(fitting);

    Shapes taken;
    auto takeFrom = [&taken](const Shapes& list) {
        for (const auto& shape : list) {
            if (taken.size() >= kTrioSize) return;
            if (!shape || std::find(taken.begin(), taken.end(), shape) != taken.end()) continue;
            taken.push_back(shape);
        }
    };
    takeFrom(fitting);
    // What already fits stays in front and is only topped up. The distinct count checked in
    // GenerateThree is what guarantees three here; called directly with a smaller pool, this
    // returns fewer.
    if (taken.size() < kTrioSize) {
        // Shapes that fit nowhere; their trays show them blocked.
        Shapes all = shapePool;
        Shuffle(all);
        takeFrom(all);
    }
    return Colour(taken);
}

// Shuffles all the colours and keeps the first n, so none repeats; n is clamped to 0..8.
std::vector<BlockColor> BlockSpawner::GetDistinctColors(int n) {
    std::vector<BlockColor> colors;
    for (int i = 0; i < kBlockColorCount; ++i) colors.push_back(static_cast<BlockColor>(i));
    Shuffle(colors);
    colors.resize(static_cast<size_t>(std::clamp(n, 0, kBlockColorCount)));
    return colors;
}

BlockSpawner::Trio BlockSpawner::Colour(const Shapes& shapes) {
    std::vector<BlockColor> colors = GetDistinctColors(static_cast<int>(shapes.size()));
    Trio models;
    // With up to eight shapes each gets its own colour; the modulo would only start repeating them
    // beyond that.
    for (size_t i = 0; i < shapes.size(); ++i)
        models.push_back(std::make_shared<BlockModel>(shapes[i], colors[i % colors.size()], 0));
    return models;
}

std::vector<Vector2Int> BlockSpawner::GetAbs(const ShapeData& s, int ox, int oy) {
    std::vector<Vector2Int> abs;
    for (Vector2Int cell : s.cells()) abs.emplace_back(cell.x + ox, cell.y + oy);
    return abs;
}

bool BlockSpawner::Disjoint(const std::vector<Vector2Int>& a, const std::vector<Vector2Int>& b) {
    for (Vector2Int cell : b)
        if (std::find(a.begin(), a.end(), cell) != a.end()) return false;
    return true;
}

// Does no range check: cells must lie on the board, as those of placements accepted by
// CanPlaceShape do.
void BlockSpawner::Mark(BoolGrid& sim, const std::vector<Vector2Int>& abs) {
    for (Vector2Int cell : abs) sim[cell.x][cell.y] = true;
}

bool BlockSpawner::Clearable(const BoolGrid& sim, int w, int h) {
    for (int y = 0; y < h; ++y) {
        bool full = true;
        for (int x = 0; x < w && full; ++x) full = sim[x][y];
        if (full) return true;
    }
    for (int x = 0; x < w; ++x) {
        bool full = true;
        for (int y = 0; y < h && full; ++y) full = sim[x][y];
        if (full) return true;
    }
    return false;
}
