#pragma once
// A StepAnimation on an object, as UI designs use it: played forwards or reversed, with end callbacks that
// run once, at the end of the next play, and are then dropped. A play started while another runs kills that
// one, and the callbacks added for it are dropped unrun; Stop and destroying the component do the same.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/tween/StepAnimation.h"

namespace engine {

class UiStepAnimation : public Component {
public:
    StepAnimation animation;  // design time: the steps

    void PlayForward() { Play(false); }
    void PlayReverse() { Play(true); }
    // Runs `callback` once, when the next play ends.
    void AddOnFinishedOnce(std::function<void()> callback);
    void Stop();
    bool IsPlaying() const { return animation.IsPlaying(); }
    // Callbacks waiting for the next play to start.
    size_t PendingCallbackCount() const { return pending_.size(); }

protected:
    void OnDestroy() override { Stop(); }

private:
    void Play(bool reverse);

    std::vector<std::function<void()>> pending_;
};

}  // namespace engine
