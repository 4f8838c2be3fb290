#pragma once
#include <string>

// Short messages shown one at a time, in the order they were asked for.
class IToastService {
public:
    virtual ~IToastService() = default;

    // Queues a message; it fades in, stays `duration` seconds of game time and fades out.
    virtual void Show(const std::string& message, float duration = 2) = 0;
};
