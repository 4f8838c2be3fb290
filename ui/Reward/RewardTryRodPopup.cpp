/*
 * Offers a rod for trial against a rewarded ad while a countdown runs. Show reads the offer and
 * starts the count; after that either the count runs out in CountShowAds or OnClaim stops it and
 * asks for the ad. The ad request comes back through OnRewarded, which records the trial, or
 * OnRewardNotShown, which resumes the count. These paths share countShowAdsCor, which tells
 * whether a count is running, and countShowAds, the value it has reached.
 */
#include "ui/Reward/RewardTryRodPopup.h"

#include "data/Services/IDataGame.h"
#include "data/Services/IDataRod.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Str.h"
#include "engine/l10n/LocalizeParams.h"
#include "engine/render/Sprites.h"
#include "engine/task/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Services/ServiceLocator.h"
#include "framework/Sound/ISoundService.h"
#include "monetisation/Ads/AdsManager.h"

void RewardTryRodPopup::Awake() {
    dataGame = ServiceLocator::TryGet<IDataGame>();
    dataRod = ServiceLocator::TryGet<IDataRod>();
    soundService = ServiceLocator::TryGet<ISoundService>();
    // CountShowAds dereferences this without a test, so the popup has to wake before it is first
    // shown.
    delayCountShowAds.emplace(engine::Delay(1.0f));
}

void RewardTryRodPopup::Start() {
    UiCanvas::Start();
    if (engine::Button* claim = claimBtn.Get())
        claim->onClick.AddListener(engine::Action::Bind(this, &RewardTryRodPopup::OnClaim));
}

void RewardTryRodPopup::OnDestroy() {
    if (engine::Button* claim = claimBtn.Get())
        claim->onClick.RemoveListener(engine::Action::Bind(this, &RewardTryRodPopup::OnClaim));
}

void RewardTryRodPopup::Show(bool _isShow) {
    UiCanvas::Show(_isShow);
    if (!_isShow) return;
    // The services may have registered after this popup woke.
    if (!dataGame) dataGame = ServiceLocator::TryGet<IDataGame>();
    if (!dataRod) dataRod = ServiceLocator::TryGet<IDataRod>();

    engine::Text* text = countAdsTxt.Get();
    // Looked up before StartCountdown, whose first SetCount writes through it. The text is
    // switched on again below because an earlier claim may have hidden it.
    localizationCountShowAds = text ? text->GetComponent<engine::LocalizeParams>() : nullptr;
    if (text) text->GetGameObject()->SetActive(true);

    if (dataGame) {
        rodID = dataGame->GetIdRodTryUse();
    } else {
        engine::Log::Error("[RewardTryRodPopup] No IDataGame service: the rod on offer is unknown");
    }
    const DataRodConfig* record = dataRod ? dataRod->GetRodConfig(rodID) : nullptr;
    if (!record) engine::Log::Error("[RewardTryRodPopup] No rod record for id " + std::to_string(rodID));
    // Without a record or an icon the sprite becomes null, so the picture of an earlier offer does
    // not stay.
    if (engine::Image* image = rewardImg.Get())
        image->sprite = record && !record->Icon.empty() ? engine::Sprites::Get(record->Icon) : nullptr;

    // Only an opening resets the value. StartCountdown leaves it alone, which is what lets a
    // stopped count resume.
    countShowAds = timeShowAds;
    StartCountdown();
}

void RewardTryRodPopup::StartCountdown() {
    // One countdown at a time: an older one would close the popup early, even after a claim.
    countShowAdsCor.Cancel();
    countShowAdsCor = engine::StartRoutine(this, [this] { return CountShowAds(); });
}

// With timeShowAds at 5 the text reads 5 at once and 4, 3, 2, 1, 0 after the first five waits; the
// sixth wait finds 0 and closes the popup.
engine::Task<> RewardTryRodPopup::CountShowAds() {
    SetCount(countShowAds);
    while (true) {
        // Each step awaits its own copy, so the stored delay serves again for the next one.
        Wait wait = *delayCountShowAds;
        co_await wait;
        if (countShowAds <= 0) {
            countShowAdsCor = engine::CancelToken::None();
            Show(false);
            AdsManager::Instance()->ShowInter(TypeAdsInter::Trigger, nullptr);
            co_return;
        }
        --countShowAds;
        SetCount(countShowAds);
    }
}

void RewardTryRodPopup::SetCount(int count) {
    if (engine::LocalizeParams* params = localizationCountShowAds.Get())
        params->SetParameterValue("0", engine::Str::Format("{0}", count), true);
}

void RewardTryRodPopup::OnClaim() {
    countShowAdsCor.Cancel();
    countShowAdsCor = engine::CancelToken::None();
    // No countdown is shown once it stopped.
    if (engine::Text* text = countAdsTxt.Get()) text->GetGameObject()->SetActive(false);
    if (!soundService) soundService = ServiceLocator::TryGet<ISoundService>();
    AdsManager::Instance()->ShowReward(engine::Action::Bind(this, &RewardTryRodPopup::OnRewarded),
                                       "claim_temp_rod",
                                       engine::Action::Bind(this, &RewardTryRodPopup::OnRewardNotShown));
    if (soundService) soundService->PlaySFX(AudioKey::Sfx_Button);
}

// A claim pressed at 3 shows 3 again here and closes after four more waits. Nothing happens when
// the popup is already hidden or a count is still running.
void RewardTryRodPopup::OnRewardNotShown() {
    // Without a paying ad the player would be left behind a popup with no way out: count on instead.
    if (!isShow || (countShowAdsCor.CanBeCancelled() && !countShowAdsCor.IsCancelled())) return;
    if (engine::Text* text = countAdsTxt.Get()) text->GetGameObject()->SetActive(true);
    StartCountdown();
}

// OnClaim stopped the count before asking for the ad, so this closing is not followed by the
// countdown's interstitial.
void RewardTryRodPopup::OnRewarded() {
    if (dataGame) dataGame->SetTryUseRod(rodID);
    if (!soundService) soundService = ServiceLocator::TryGet<ISoundService>();
    if (soundService) soundService->PlaySFX(AudioKey::Sfx_Sell);
    Show(false);
}
