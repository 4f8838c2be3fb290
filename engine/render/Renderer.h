#pragma once
// Base of everything drawn in the world by cameras. Draw order: sorting layer (SortingLayers), then
// sortingOrder, then farther z first, then creation order.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Affine2D.h"
#include "engine/render/Material.h"

namespace engine {

class RenderContext;

class Renderer : public Component {
public:
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    Material material;

    // Enabled renderers on active objects, in draw order.
    static std::vector<Renderer*> Sorted();

    // Draws with `worldToDevice` mapping world units to device pixels.
    virtual void Draw(RenderContext& context, const Affine2D& worldToDevice) = 0;

protected:
    // Subclasses that override these call the base.
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
