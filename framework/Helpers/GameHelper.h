#pragma once
// Shared helpers: the short number format of prices and balances, and the block puzzle's layout constants.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

class GameHelper {
public:
    static constexpr float DefaultCellSize = 1.18f;
    static constexpr int OrderInLayerBlockOnBoard = 0;
    static constexpr int OrderInLayerBlockPreview = 5;
    static constexpr int OrderInLayerBlockInTray = 10;
    static constexpr int OrderInLayerBlockDrag = 100;
    static constexpr float OffSetScaleTray = 0.6f;
    static constexpr std::array<std::string_view, 6> Units = {"", "K", "M", "B", "T", "Q"};

    // Below 1000 (negatives included) the plain integer; else the value in the largest unit that leaves
    // it below 1000 (at most Q), with at most one decimal, "." as the mark: 1500 reads "1.5K", 999950
    // reads "1000K" (the unit is chosen before rounding).
    static std::string Format(int64_t value);
};
