/*
 * Registers the component for animation while it is enabled and draws its skeleton through the
 * object's world transform.
 */
#include "engine/anim/SkeletonAnimation.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/core/Transform.h"

namespace engine {

void SkeletonAnimation::OnEnable() {
    Renderer::OnEnable();
    AnimationSystem::Register(this, this);
}

void SkeletonAnimation::OnDisable() {
    AnimationSystem::Unregister(this);
    Renderer::OnDisable();
}

void SkeletonAnimation::Draw(RenderContext& context, const Affine2D& worldToDevice) {
    Skeleton* skeleton = GetSkeleton();
    if (!skeleton || color.a <= 0) return;
    // Skeleton coordinates are drawing pixels: at 100 pixels per unit the factor is 0.01, so an
    // offset of 250 becomes 2.5 world units.
    const float unitsPerPixel = 1.0f / skeleton->Data().pixelsPerUnit;
    Affine2D toDevice =
        worldToDevice * Affine2D::WorldOf(GetTransform()) * Affine2D::Scale({unitsPerPixel, unitsPerPixel});
    skeleton->Draw(context, toDevice, color, material.GrayscaleAmount());
}

}  // namespace engine
