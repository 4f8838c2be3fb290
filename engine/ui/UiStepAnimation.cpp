#include "engine/ui/UiStepAnimation.h"

#include <utility>

namespace engine {

void UiStepAnimation::AddOnFinishedOnce(std::function<void()> callback) {
    if (callback) pending_.push_back(std::move(callback));
}

void UiStepAnimation::Stop() {
    animation.Stop();
}

void UiStepAnimation::Play(bool reverse) {
    // The callbacks belong to this play: a later play or a Stop kills it, and them with it.
    auto onEnd = [callbacks = std::exchange(pending_, {})] {
        // A callback may start another play of this component, which kills this one: work from a copy.
        auto run = callbacks;
        for (auto& callback : run) callback();
    };
    if (reverse)
        animation.PlayReverse(std::move(onEnd));
    else
        animation.Play(std::move(onEnd));
}

}  // namespace engine
