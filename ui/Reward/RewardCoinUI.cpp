/*
 * Runs the free-coin offer from opening to payout. An opening reads the amount, shows it and
 * starts the delay that brings in the no-thanks button. From there OnClaim closes the popup and
 * requests an interstitial, while OnAdClaim requests a rewarded ad whose callback adds the coins
 * and closes. The showed flag separates a real opening from a repeated Show(true), and each hide
 * resets it.
 */
#include "ui/Reward/RewardCoinUI.h"

#include "data/Services/IDataCoin.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Str.h"
#include "engine/task/Awaitables.h"
#include "engine/task/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/Services/ServiceLocator.h"
#include "framework/Sound/ISoundService.h"
#include "monetisation/Ads/AdsManager.h"

void RewardCoinUI::Awake() {
    dataCoin = ServiceLocator::TryGet<IDataCoin>();
    soundService = ServiceLocator::TryGet<ISoundService>();
}

void RewardCoinUI::Start() {
    UiCanvas::Start();
    if (engine::Button* claim = claimBtn.Get())
        claim->onClick.AddListener(engine::Action::Bind(this, &RewardCoinUI::OnClaim));
    if (engine::Button* adClaim = adClaimBtn.Get())
        adClaim->onClick.AddListener(engine::Action::Bind(this, &RewardCoinUI::OnAdClaim));
}

void RewardCoinUI::OnDestroy() {
    if (engine::Button* claim = claimBtn.Get())
        claim->onClick.RemoveListener(engine::Action::Bind(this, &RewardCoinUI::OnClaim));
    if (engine::Button* adClaim = adClaimBtn.Get())
        adClaim->onClick.RemoveListener(engine::Action::Bind(this, &RewardCoinUI::OnAdClaim));
}

void RewardCoinUI::Show(bool _isShow) {
    UiCanvas::Show(_isShow);
    if (!_isShow) {
        showed = false;
        return;
    }
    // A repeat must stop here, or it would read the amount anew and hide the no-thanks button for
    // another full delay.
    if (showed) return;
    // The services may have registered after this popup woke.
    if (!dataCoin) dataCoin = ServiceLocator::TryGet<IDataCoin>();
    if (!dataCoin) engine::Log::Error("[RewardCoinUI] No IDataCoin service: the popup offers no coins");
    if (engine::Text* text = rewardInfoTxt.Get())
        text->text = engine::Str::Format("x{0}", dataCoin ? dataCoin->GetCoinEarnPopupRewardAds() : 0);
    // The payout uses this stored amount: if the offer is 50 at the opening, the ad pays 50 even
    // when the service gives another figure by then. Without the service it is 0.
    coinEarn = dataCoin ? dataCoin->GetCoinEarnPopupRewardAds() : 0;
    // A delay left from an opening that was closed during its hide animation would show the button early.
    delayClaim.Cancel();
    delayClaim = engine::StartRoutine(this, [this] { return DelayShowClaim(); });
    showed = true;
}

engine::Task<> RewardCoinUI::DelayShowClaim() {
    // Hidden before the wait begins, since the previous opening may have left the button visible.
    if (engine::Button* claim = claimBtn.Get()) claim->GetGameObject()->SetActive(false);
    co_await engine::Delay(delayTimeShow);
    if (engine::Button* claim = claimBtn.Get()) claim->GetGameObject()->SetActive(true);
}

void RewardCoinUI::OnClaim() {
    Show(false);
    AdsManager::Instance()->ShowInter(TypeAdsInter::Trigger, nullptr);
}

void RewardCoinUI::OnAdClaim() {
    if (!soundService) soundService = ServiceLocator::TryGet<ISoundService>();
    AdsManager::Instance()->ShowReward(engine::Action::Bind(this, &RewardCoinUI::OnRewarded), "reward_coin");
    if (soundService) soundService->PlaySFX(AudioKey::Sfx_Button);
}

void RewardCoinUI::OnRewarded() {
    // The coins are added before the popup closes. With no coin service nothing is paid, yet the
    // popup still closes.
    if (dataCoin) dataCoin->AddCoin(coinEarn, false);
    if (!soundService) soundService = ServiceLocator::TryGet<ISoundService>();
    if (soundService) soundService->PlaySFX(AudioKey::Sfx_Sell);
    Show(false);
}
