#pragma once
// A drop shadow for the Graphic on the same object: the graphic drawn again, in effectColor, shifted by
// effectDistance local units, underneath.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Shadow : public Component {
public:
    Color effectColor{0, 0, 0, 0.5f};
    Vector2 effectDistance{1, -1};

    virtual std::vector<Vector2> Offsets() const { return {effectDistance}; }
};

}  // namespace engine
