#pragma once
#include "engine/core/Delegate.h"
#include "framework/Scene/TypeLoading.h"

// Covers and uncovers the screen around a scene change.
class ITransitionService {
public:
    virtual ~ITransitionService() = default;

    // Covers the screen; returns the seconds until the covering has finished.
    virtual float StartTransition(TypeLoading typeLoading, engine::Action actionStart,
                                  engine::Action actionDone, float startDelay = 0) = 0;
    // Uncovers what the last StartTransition covered (its kind decides; typeLoading is not used). Returns
    // the seconds until the uncovering has finished, or 0 when the start-up curtains are still closing:
    // they then open as soon as they have closed.
    virtual float StopTransition(TypeLoading typeLoading, engine::Action actionStop,
                                 engine::Action actionDone, float startDelay = 0) = 0;
    // False from launch and from each StartTransition until the screen has been uncovered again.
    virtual bool IsLoadingDone() = 0;
};
