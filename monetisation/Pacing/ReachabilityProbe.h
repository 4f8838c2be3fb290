#pragma once
// The web request behind the connectivity watchdog: true only when a request to `url` completed
// successfully within `timeoutSeconds`. Current() is the stand-in of this build unless a test sets another.
//
// Stand-in: this build sends no web request; it answers true at once, so the device's own reachability
// (engine::Application::InternetReachability) alone decides.
#include <string>

#include "engine/task/Task.h"

class IReachabilityProbe {
public:
    virtual ~IReachabilityProbe() = default;

    virtual engine::Task<bool> Request(std::string url, float timeoutSeconds) = 0;

    static IReachabilityProbe& Current();
    // Non-owning; nullptr restores the stand-in.
    static void SetCurrent(IReachabilityProbe* probe);
};

class ReachabilityProbeStandIn : public IReachabilityProbe {
public:
    engine::Task<bool> Request(std::string url, float timeoutSeconds) override;
};
