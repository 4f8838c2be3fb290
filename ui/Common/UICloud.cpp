/*
 * Both calls go through Slide, which starts one tween per cloud with the same duration and hangs
 * the completion on the left one. OnClose finishes the tweens still held in the two handles before
 * Slide overwrites them.
 */
#include "ui/Common/UICloud.h"

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"

void UICloud::OnOpen(engine::Action actionOnOpenDone, std::string /*mess*/) {
    Slide({241, 0, 0}, {-241, 0, 0}, std::move(actionOnOpenDone));
}

void UICloud::OnClose(engine::Action actionOnOpenDone, std::string /*mess*/) {
    tweenCloudL.Complete();
    tweenCloudR.Complete();
    Slide({-1884, 0, 0}, {1884, 0, 0}, std::move(actionOnOpenDone));
}

void UICloud::Slide(engine::Vector3 leftEnd, engine::Vector3 rightEnd, engine::Action actionOnDone) {
    engine::Transform* left = cloud_l.Get();
    engine::Transform* right = cloud_r.Get();
    if (!left || !right) {
        engine::Log::Error("UICloud: a cloud is missing on '" + GetName() + "'");
        // The completion runs even without the clouds, so a caller waiting for it still goes on.
        if (actionOnDone) actionOnDone();
        return;
    }
    tweenCloudL = engine::Tweens::MoveLocal(left, leftEnd, time).SetUpdate(true).OnComplete([actionOnDone] {
        if (actionOnDone) actionOnDone();
    });
    tweenCloudR = engine::Tweens::MoveLocal(right, rightEnd, time).SetUpdate(true);
}
