/*
 * Converts a bone's position into the parent space of the skeleton's node and places its own
 * transform there.
 */
#include "gameplay/Character/RodTipFollower.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

void RodTipFollower::Follow() {
    engine::SkeletonAnimation* player = skeleton.Get();
    engine::Skeleton* pose = player ? player->GetSkeleton() : nullptr;
    engine::Bone* bone = pose ? pose->FindBone(boneName) : nullptr;
    if (!bone) {
        if (!reported_) engine::Log::Error("RodTipFollower: no bone " + boneName + " to follow");
        reported_ = true;
        return;
    }
    const float unitsPerPixel = 1.0f / pose->Data().pixelsPerUnit;
    engine::Transform* skeletonNode = player->GetTransform();
    const engine::Vector3 origin = skeletonNode->LocalPosition();
    const engine::Vector3 scale = skeletonNode->LocalScale();
    // With 100 pixels per unit, a bone at x 250, scale 2 and origin 1 lands at 1 + 250 * 0.01 * 2
    // = 6. A scale of -1 mirrors it to -1.5.
    GetTransform()->SetLocalPosition({origin.x + bone->world.tx * unitsPerPixel * scale.x,
                                      origin.y + bone->world.ty * unitsPerPixel * scale.y, origin.z});
}
