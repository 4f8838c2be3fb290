#pragma once
// An orthographic 2D camera looking down +z. orthographicSize is half the view height in world units; the
// width follows the screen's aspect. Screen points are in the logical screen (see Screen), y up.
// Cameras draw in ascending depth; the first one clears the frame.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Affine2D.h"

namespace engine {

enum class CameraClearFlags { SolidColor, Nothing };

class Camera : public Component {
public:
    float orthographicSize = 5;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1};
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    float depth = 0;
    uint32_t cullingMask = 0xFFFFFFFFu;  // bit n draws objects of layer n

    // The enabled camera tagged "MainCamera", else the first enabled camera, else null.
    static Camera* Main();
    // Enabled cameras in draw order (depth, then creation).
    static std::vector<Camera*> AllCameras();

    float Aspect() const;
    // World point -> screen point (x, y in the logical screen; z = distance in front of the camera).
    Vector3 WorldToScreenPoint(Vector3 world) const;
    // Screen point (z = distance in front of the camera) -> world point.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    // The world -> logical screen map.
    Affine2D WorldToScreenMatrix() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
