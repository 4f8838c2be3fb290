#pragma once
// Draws a sprite at its transform: Width/PixelsPerUnit world units wide, placed by the sprite's pivot,
// tinted by color and grey-scaled by the material's grey-scale amount. Flips mirror about the pivot.
#include "engine/core/Math.h"
#include "engine/render/Rect.h"
#include "engine/render/Renderer.h"

namespace engine {

class Sprite;

class SpriteRenderer : public Renderer {
public:
    const Sprite* sprite = nullptr;
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;

    // The sprite's rectangle in local units (empty without a sprite).
    Rect LocalBounds() const;
    void Draw(RenderContext& context, const Affine2D& worldToDevice) override;
};

}  // namespace engine
