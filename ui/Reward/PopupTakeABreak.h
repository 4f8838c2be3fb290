#pragma once
// The take-a-break popup that fronts the timed interstitial: opening it freezes the game (time scale 0)
// for 1.5 s of real time, then unfreezes, closes and asks for the automatic interstitial, whose completion
// runs actionComplete. A break cut short (the popup deactivated or destroyed before the wait ends) unfreezes
// the game and asks for nothing.
#include "engine/assets/Template.h"
#include "engine/core/Delegate.h"
#include "engine/task/Task.h"
#include "framework/Popup/UiCanvas.h"
#include "monetisation/Pacing/IPacingPopups.h"

class PopupTakeABreak : public UiCanvas, public ITakeABreakPopup {
public:
    static constexpr float kBreakSeconds = 1.5f;

    // State.
    engine::Action actionComplete;  // run after the break's interstitial

    using UiCanvas::Init;
    void Init(engine::Action actionComplete) override;
    void Show(bool _isShow) override;

    bool IsBreakRunning() const { return breakRunning; }

    // The popup on a wooden panel (PopupTakeABreakTemplate.cpp).
    static engine::TemplatePtr CreateTemplate();

protected:
    void OnDisable() override;

private:
    engine::Task<> TakeABreak();
    void OnInterComplete();

    bool breakRunning = false;  // from the freeze until the time scale is back at 1
};
