/*
 * Registers the graphic for animation while it is enabled and draws its skeleton on the canvas.
 */
#include "engine/anim/SkeletonGraphic.h"

#include "engine/anim/AnimationSystem.h"

namespace engine {

void SkeletonGraphic::OnEnable() {
    AnimationSystem::Register(this, this);
}

void SkeletonGraphic::OnDisable() {
    AnimationSystem::Unregister(this);
}

void SkeletonGraphic::DrawContent(const UiDrawArgs& args, Vector2 offset, const Color* effectColor) {
    Skeleton* skeleton = GetSkeleton();
    if (!skeleton) return;
    Color c = FinalColor(args, effectColor);
    if (c.a <= 0) return;
    // The offset is applied before toDevice, so it counts in canvas units, not device pixels.
    skeleton->Draw(args.context, args.toDevice * Affine2D::Translate(offset), c, material.GrayscaleAmount());
}

}  // namespace engine
