#pragma once
// Clips its subtree (drawing and pointer hits) to its own rect, as seen on screen (axis-aligned).
#include "engine/core/Component.h"

namespace engine {

class RectMask2D : public Component {};

}  // namespace engine
