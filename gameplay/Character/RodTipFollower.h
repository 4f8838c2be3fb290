#pragma once
// Keeps its transform on a bone of a sibling skeleton: the rod tip, where the line starts, moves with the
// rod in every pose. Runs after the frame's animation phase; the transform shares the skeleton's parent.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SkeletonAnimation;
}  // namespace engine

class RodTipFollower : public engine::Component {
public:
    // Design time.
    engine::Ref<engine::SkeletonAnimation> skeleton;
    std::string boneName = "rod_tip";

    // Moves the transform onto the bone's current place.
    void Follow();

protected:
    void Start() override { Follow(); }
    void LateUpdate() override { Follow(); }

private:
    bool reported_ = false;  // a missing bone is logged once
};
