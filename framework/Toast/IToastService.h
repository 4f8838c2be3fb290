#pragma once
#include <string>

#include "engine/render/Rect.h"

// Short messages shown one at a time, in the order they were asked for.
class IToastService {
public:
    virtual ~IToastService() = default;

    // Queues a message; it fades in, stays `duration` seconds of game time and fades out.
    virtual void Show(const std::string& message, float duration = 2) = 0;
    // The same, shown just below `nextTo` (a rect of the logical screen, y up: the control that was pressed),
    // or above it when below is off screen, so it answers that control without covering it. Services that
    // cannot move a toast show it in its usual place.
    virtual void ShowNextTo(const std::string& message, float duration, const engine::Rect& nextTo) {
        (void)nextTo;
        Show(message, duration);
    }
};
