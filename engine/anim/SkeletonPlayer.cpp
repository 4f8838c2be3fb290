/*
 * Builds the skeleton and its animation state together on first use, then advances, poses and
 * refreshes them once per update.
 */
#include "engine/anim/SkeletonPlayer.h"

#include "engine/core/Log.h"

namespace engine {

void SkeletonPlayer::Initialize(bool overwrite) {
    if (skeleton_ && !overwrite) return;
    skeleton_.reset();
    state_.reset();
    if (!skeletonDataAsset) {
        // Initialize runs again on every access while data is missing, so the flag keeps the log
        // to one message.
        if (!reported_) Log::Error("[Skeleton] " + PlayerName() + ": no skeleton data");
        reported_ = true;
        return;
    }
    skeleton_ = std::make_unique<Skeleton>(skeletonDataAsset);
    state_ = std::make_unique<AnimationState>(skeletonDataAsset);
}

Skeleton* SkeletonPlayer::GetSkeleton() {
    Initialize();
    return skeleton_.get();
}

AnimationState* SkeletonPlayer::GetAnimationState() {
    Initialize();
    return state_.get();
}

void SkeletonPlayer::UpdateAnimation(float delta) {
    Initialize();
    if (!skeleton_) return;
    state_->Update(delta * timeScale);
    // A callback may have rebuilt the player.
    if (!skeleton_) return;
    state_->Apply(*skeleton_);
    // Must follow Apply, which changes the local poses these matrices come from.
    skeleton_->UpdateWorldTransform();
}

}  // namespace engine
