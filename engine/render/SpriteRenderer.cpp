/*
 * Turns a sprite's pixel size and pivot into a local rectangle and draws it through the object's
 * transform and worldToDevice.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Sprite.h"

namespace engine {

Rect SpriteRenderer::LocalBounds() const {
    if (!sprite) return {};
    float w = sprite->Width() / sprite->PixelsPerUnit();
    float h = sprite->Height() / sprite->PixelsPerUnit();
    // Puts the pivot at the local origin: 100x50 pixels at 100 per unit, pivot (0.5, 0.5), gives
    // {-0.5, -0.25, 1, 0.5}.
    return {-sprite->Pivot().x * w, -sprite->Pivot().y * h, w, h};
}

void SpriteRenderer::Draw(RenderContext& context, const Affine2D& worldToDevice) {
    if (!sprite || color.a <= 0) return;
    TextureId texture = context.SpriteTexture(sprite, material.GrayscaleAmount());
    Affine2D toDevice = worldToDevice * Affine2D::WorldOf(GetTransform());
    // On the right of the product the flip acts first, in local space, before the object is turned
    // or moved.
    if (flipX || flipY) toDevice = toDevice * Affine2D::Scale({flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f});
    context.DrawRect(texture, LocalBounds(), toDevice, color);
}

}  // namespace engine
