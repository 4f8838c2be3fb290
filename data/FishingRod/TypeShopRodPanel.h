#pragma once

// Colour of a rod's panel in the rod shop; indexes RodDatabase::spritesPanel.
enum class TypeShopRodPanel : int {
    Blue = 0,
    Pink = 1,
    Purple = 2,
    Yellow = 3,
};
