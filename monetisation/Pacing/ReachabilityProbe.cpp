/*
 * Hands out the probe in use: one set by SetCurrent, which its owner must keep alive, or else a
 * function-local static.
 */
#include "monetisation/Pacing/ReachabilityProbe.h"

namespace {
IReachabilityProbe* current = nullptr;
}

IReachabilityProbe& IReachabilityProbe::Current() {
    static ReachabilityProbeStandIn standIn;
    return current ? *current : standIn;
}

void IReachabilityProbe::SetCurrent(IReachabilityProbe* probe) {
    current = probe;
}

engine::Task<bool> ReachabilityProbeStandIn::Request(std::string, float) {
    co_return true;
}
