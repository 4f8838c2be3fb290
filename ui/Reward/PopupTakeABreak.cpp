#include "ui/Reward/PopupTakeABreak.h"

#include "engine/task/Awaitables.h"
#include "engine/task/Routine.h"
#include "engine/time/Time.h"
#include "framework/Helpers/PauseReason.h"
#include "monetisation/Ads/AdsManager.h"

void PopupTakeABreak::Init(engine::Action _actionComplete) {
    actionComplete = std::move(_actionComplete);
}

void PopupTakeABreak::Show(bool _isShow) {
    UiCanvas::Show(_isShow);
    // A break already running goes on; a second one would unfreeze the game before the first ended.
    if (!_isShow || breakRunning) return;
    engine::StartRoutine(this, [this] { return TakeABreak(); });
}

engine::Task<> PopupTakeABreak::TakeABreak() {
    breakRunning = true;
    engine::Time::HoldPause(PauseReason::TakeABreak, true);
    co_await engine::DelayRealtime(kBreakSeconds);
    engine::Time::HoldPause(PauseReason::TakeABreak, false);
    breakRunning = false;
    Show(false);
    AdsManager::Instance()->ShowInter(TypeAdsInter::Auto,
                                      engine::Action::Bind(this, &PopupTakeABreak::OnInterComplete));
}

void PopupTakeABreak::OnInterComplete() {
    if (actionComplete) actionComplete();
}

void PopupTakeABreak::OnDisable() {
    // The routine stops with this component: the game must not stay frozen.
    if (!breakRunning) return;
    breakRunning = false;
    engine::Time::HoldPause(PauseReason::TakeABreak, false);
}
