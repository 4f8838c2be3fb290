#pragma once
// What the ad pacing needs of the two popups it opens by type once the popup service has shown them. The
// ui popups implement them (PopupTakeABreak, PopupNotConnected).
#include "engine/core/Delegate.h"

// The take-a-break popup: its break's interstitial, once done, runs actionComplete.
class ITakeABreakPopup {
public:
    virtual ~ITakeABreakPopup() = default;
    virtual void Init(engine::Action actionComplete) = 0;
};

// The no-internet popup: its check button runs actionCheck.
class INotConnectedPopup {
public:
    virtual ~INotConnectedPopup() = default;
    virtual void InitActionCheck(engine::Action actionCheck) = 0;
};
