/*
 * On waking, switches the referenced canvas to camera rendering and writes the main camera,
 * sorting layer and order into it, once. With no canvas it logs an error and changes nothing;
 * later edits to the fields here aren't carried over.
 */
#include "ui/Common/ApplyCanvasCamera.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"

void ApplyCanvasCamera::Awake() {
    engine::Canvas* target = canvas.Get();
    if (!target) {
        engine::Log::Error("ApplyCanvasCamera: no canvas set on '" + GetName() + "'");
        return;
    }
    engine::Camera* mainCamera = engine::Camera::Main();
    // Without a camera now the canvas still follows whichever main camera appears later.
    if (!mainCamera) engine::Log::Warning("ApplyCanvasCamera: no main camera for '" + GetName() + "'");
    target->renderMode = engine::RenderMode::ScreenSpaceCamera;
    target->worldCamera = mainCamera;
    target->sortingLayerName = sortingLayerName;
    target->sortingOrder = sortingLayerOrder;
}
