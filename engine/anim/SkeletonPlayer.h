#pragma once
// What the world and UI skeleton components share: the skeleton data set at design time, the skeleton and
// animation state made from it on first use, and the playback speed. While its component is active and
// enabled, the frame's skeletal animation phase advances it by the scaled frame delta times timeScale,
// delivers the track callbacks and poses the skeleton.
#include <memory>
#include <string>

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonData.h"

namespace engine {

class SkeletonPlayer {
public:
    virtual ~SkeletonPlayer() = default;

    // Design time.
    std::shared_ptr<const SkeletonData> skeletonDataAsset;
    float timeScale = 1;

    // Makes the skeleton (setup pose) and an empty animation state; again from scratch with `overwrite`.
    // Without data it logs an error once and both stay null.
    void Initialize(bool overwrite = false);
    bool IsValid() const { return skeleton_ != nullptr; }
    // Null without data.
    Skeleton* GetSkeleton();
    AnimationState* GetAnimationState();

    void UpdateAnimation(float delta);

protected:
    // Names the owner in messages.
    virtual std::string PlayerName() const = 0;

private:
    std::unique_ptr<Skeleton> skeleton_;
    std::unique_ptr<AnimationState> state_;
    bool reported_ = false;
};

}  // namespace engine
