#pragma once
// The root of a UI tree. A root canvas drives its own RectTransform: in screen-space overlay it covers the
// logical screen (one canvas unit = 1/scaleFactor screen units); in screen-space camera it is placed in
// front of its camera and sized to its view, so its objects have world positions; in world space it is left
// where it was put. Canvases draw after the world, camera ones first, each group by sorting layer then
// sortingOrder; a nested canvas with overrideSorting draws as a canvas of its own.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Affine2D.h"

namespace engine {

class Camera;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Component {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera;  // camera and world modes; null: the main camera
    float planeDistance = 100;
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    bool overrideSorting = false;  // nested canvases only

    // Set by a CanvasScaler on the same object, else 1.
    float ScaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float scale) { scaleFactor_ = scale > 0 ? scale : 1; }

    bool IsRootCanvas() const;
    // The nearest ancestor canvas that draws on its own (a root, or an overriding nested one).
    Canvas* SortingCanvas();
    Canvas* RootCanvas();
    // The camera used for screen mapping, or null (overlay, or no camera).
    Camera* EffectiveCamera() const;
    // Maps this canvas's world space to the logical screen.
    Affine2D WorldToScreen() const;
    // Drives a root canvas's RectTransform from the screen (and camera). Called by the UI system.
    void UpdateRootTransform();

    // Enabled canvases on active objects, in creation order.
    static std::vector<Canvas*> All();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float scaleFactor_ = 1;
};

}  // namespace engine
