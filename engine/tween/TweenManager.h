#pragma once
// Runs live tweens and delayed calls each frame. (Filled in by the tween module.)
namespace engine {

class TweenManager {
public:
    TweenManager();
    ~TweenManager();
    // Frame phase 7.
    void Update(float scaledDelta, float realDelta);
    void Shutdown();
};

}  // namespace engine
