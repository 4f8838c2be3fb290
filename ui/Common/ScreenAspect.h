#pragma once
// The screen's longer side over its shorter one (2.22 for 20:9, 1.33 for 4:3), whichever way the screen is
// held, so the fitting rules read the same on the portrait screens the game runs on.
#include <algorithm>

#include "engine/render/Screen.h"

inline float ScreenAspect() {
    const float w = engine::Screen::Width();
    const float h = engine::Screen::Height();
    const float shorter = std::min(w, h);
    return shorter > 0 ? std::max(w, h) / shorter : 1.0f;
}
