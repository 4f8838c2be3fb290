#pragma once
// A polyline of a given width, drawn as a strip with mitred joins and a soft one-pixel edge (the software
// renderer does not anti-alias). Points are world positions, or local ones when useWorldSpace is false.
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

namespace engine {

class LineRenderer : public Renderer {
public:
    std::vector<Vector3> positions;
    bool useWorldSpace = true;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = Color::White();
    Color endColor = Color::White();

    int PositionCount() const { return static_cast<int>(positions.size()); }
    void SetPositionCount(int count) { positions.resize(count < 0 ? 0 : size_t(count)); }
    void SetPosition(int index, Vector3 p) {
        if (index >= 0 && index < PositionCount()) positions[size_t(index)] = p;
    }
    Vector3 GetPosition(int index) const {
        return index >= 0 && index < PositionCount() ? positions[size_t(index)] : Vector3{};
    }
    void SetWidth(float width) { startWidth = endWidth = width; }
    void SetColor(Color c) { startColor = endColor = c; }

    void Draw(RenderContext& context, const Affine2D& worldToDevice) override;
};

}  // namespace engine
