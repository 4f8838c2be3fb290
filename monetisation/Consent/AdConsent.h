#pragma once
// Whether ads may be requested, as the consent check answered. Unknown until it answers: the ad managers
// start their SDKs only once it says ads may be requested, and with consent refused no ad SDK is started
// and no ad is ever asked for. Main thread only.
#include "engine/task/Task.h"

class AdConsent {
public:
    AdConsent() = delete;

    enum class State {
        Unknown,
        Granted,
        Refused,
    };

    static State Current() { return state_; }
    static bool IsKnown() { return state_ != State::Unknown; }
    static bool CanRequestAds() { return state_ == State::Granted; }
    // The consent check's answer; consent errors count as permission, as the check reports them.
    static void SetAnswer(bool canRequestAds) { state_ = canRequestAds ? State::Granted : State::Refused; }
    // Completes once the check has answered (at once when it has), with whether ads may be requested.
    static engine::Task<bool> WaitForAnswer();
    // Back to unknown (a new run, or a test).
    static void Reset() { state_ = State::Unknown; }

private:
    static inline State state_ = State::Unknown;
};
