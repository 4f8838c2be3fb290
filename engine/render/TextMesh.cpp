/*
 * Draws a text block in world space, rasterised at the pixel size it will have on the device and
 * then scaled back to local units, so its world size does not depend on the zoom.
 */
#include "engine/render/TextMesh.h"

#include <cmath>

#include "engine/render/RenderContext.h"

namespace engine {

void TextMesh::Draw(RenderContext& context, const Affine2D& worldToDevice) {
    if (text.empty() || color.a <= 0 || fontSize <= 0) return;
    Affine2D toDevice = worldToDevice * Affine2D::WorldOf(GetTransform());
    float unitsPerFontPixel = characterSize / 10.0f;
    float devicePerUnit = toDevice.ScaleY();
    int pixelSize = static_cast<int>(std::lround(fontSize * unitsPerFontPixel * devicePerUnit));
    // With fontSize 32, characterSize 0.1 and 50 device pixels per unit this is 32 * 0.01 * 50 =
    // 16, and k below becomes 0.32 / 16 = 0.02. Dividing by the rounded size cancels the rounding.
    if (pixelSize < 1) return;
    const TextTexture& t = context.Text(text, pixelSize, fontStyle, 0, alignment, lineSpacing);
    if (t.width <= 0) return;
    // Back from device pixels to local units.
    float k = fontSize * unitsPerFontPixel / pixelSize;
    float w = t.width * k, h = t.height * k;
    Rect local{-AnchorX(anchor) * w, -AnchorY(anchor) * h, w, h};
    context.DrawRect(t.texture, local, toDevice, color);
}

}  // namespace engine
