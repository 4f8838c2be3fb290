#pragma once
// A skeleton in the world: drawn at its transform by cameras like any renderer (sorting layer and order),
// one world unit being the data's pixelsPerUnit drawing pixels, tinted by color and grey-scaled by the
// material.
#include <string>

#include "engine/anim/SkeletonPlayer.h"
#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

namespace engine {

class SkeletonAnimation : public Renderer, public SkeletonPlayer {
public:
    Color color = Color::White();

    void Draw(RenderContext& context, const Affine2D& worldToDevice) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    std::string PlayerName() const override { return GetName(); }
};

}  // namespace engine
