/*
 * Clears the frame, then lets each camera in turn draw the one sorted renderer list through its
 * own transform.
 */
#include "engine/render/WorldRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"

namespace engine {

void WorldRenderer::DrawFrame(RenderContext& context) {
    auto cameras = Camera::AllCameras();
    Color clear = cameras.empty() ? Color{0, 0, 0, 1} : cameras.front()->backgroundColor;
    context.BeginFrame(clear);
    if (cameras.empty()) return;
    float ps = Screen::PixelScale();
    // Flips y, as device rows count downwards: with a scale of 2 and a height of 1000, screen y
    // 100 becomes 800.
    Affine2D screenToDevice{ps, 0, 0, -ps, 0, static_cast<float>(context.Device().Height())};
    auto renderers = Renderer::Sorted();
    bool first = true;
    for (Camera* camera : cameras) {
        if (!first && camera->clearFlags == CameraClearFlags::SolidColor)
            context.Device().Clear(camera->backgroundColor);
        first = false;
        Affine2D worldToDevice = screenToDevice * camera->WorldToScreenMatrix();
        for (Renderer* r : renderers) {
            int layer = r->GetGameObject()->GetLayer();
            // A layer outside 0..31 has no mask bit, so it is drawn by every camera.
            if (layer >= 0 && layer < 32 && !(camera->cullingMask & (1u << layer))) continue;
            r->Draw(context, worldToDevice);
        }
    }
}

}  // namespace engine
