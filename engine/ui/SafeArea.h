#pragma once
// Fits its rect to the screen's safe area (Screen::SafeArea) by anchors, for a panel directly under a
// full-screen canvas. Runs with each layout pass, so it follows the screen.
#include "engine/core/Component.h"

namespace engine {

class SafeArea : public Component {
public:
    bool conformX = true;
    bool conformY = true;

    void Apply();
};

}  // namespace engine
