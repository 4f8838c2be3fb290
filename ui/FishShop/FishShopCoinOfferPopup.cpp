/*
 * Drives the offer that follows a sale. GetInfo fills in the fish and the price, and
 * CheckShowAdButton picks between the ad offer and a plain close button. Both ways of declining
 * end in OnClaim, which closes and asks for an interstitial. OnAdClaim instead hands the ad
 * manager a callback that pays, closes the popup and refreshes the shop. That callback holds its
 * own copies and references, so it does not depend on this popup still existing.
 */
#include "ui/FishShop/FishShopCoinOfferPopup.h"

#include <algorithm>
#include <string>

#include "data/Services/IDataCoin.h"
#include "data/Services/IDataFish.h"
#include "data/Services/IDataGame.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/l10n/Localization.h"
#include "engine/render/Sprites.h"
#include "engine/task/Awaitables.h"
#include "engine/task/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Helpers/GameHelper.h"
#include "framework/Services/ServiceLocator.h"
#include "framework/Sound/ISoundService.h"
#include "monetisation/Ads/AdsManager.h"
#include "ui/FishShop/ElementUiRenderPopupFishShop.h"
#include "ui/FishShop/PopupFishShop.h"

void FishShopCoinOfferPopup::Awake() {
    FetchServices();
}

void FishShopCoinOfferPopup::FetchServices() {
    dataFish = ServiceLocator::TryGet<IDataFish>();
    dataCoin = ServiceLocator::TryGet<IDataCoin>();
    soundService = ServiceLocator::TryGet<ISoundService>();
    dataGame = ServiceLocator::TryGet<IDataGame>();
}

// Adds the listeners of the two offer buttons. The close button gets its listener in
// CheckShowAdButton, the first time it is needed.
void FishShopCoinOfferPopup::Start() {
    UiCanvas::Start();
    if (engine::Button* claim = claimBtn.Get())
        claim->onClick.AddListener(engine::Action::Bind(this, &FishShopCoinOfferPopup::OnClaim));
    if (engine::Button* ad = adClaimBtn.Get())
        ad->onClick.AddListener(engine::Action::Bind(this, &FishShopCoinOfferPopup::OnAdClaim));
    engine::Localization::AddLanguageChangedListener(
        engine::Action::Bind(this, &FishShopCoinOfferPopup::ShowFishName));
}

void FishShopCoinOfferPopup::OnDestroy() {
    engine::Localization::RemoveLanguageChangedListener(
        engine::Action::Bind(this, &FishShopCoinOfferPopup::ShowFishName));
    if (engine::Button* claim = claimBtn.Get())
        claim->onClick.RemoveListener(engine::Action::Bind(this, &FishShopCoinOfferPopup::OnClaim));
    if (engine::Button* ad = adClaimBtn.Get())
        ad->onClick.RemoveListener(engine::Action::Bind(this, &FishShopCoinOfferPopup::OnAdClaim));
    if (engine::Button* close = claimBtn2.Get())
        close->onClick.RemoveListener(engine::Action::Bind(this, &FishShopCoinOfferPopup::OnClaim));
}

// Looks the services up again on each call. Without a record the picture and name are cleared and
// the price becomes 0, so nothing from an earlier fish remains.
void FishShopCoinOfferPopup::GetInfo(int IdFish) {
    FetchServices();
    const DataFishConfig* record = dataFish ? dataFish->GetFishConfig(IdFish) : nullptr;
    if (!record)
        engine::Log::Error("[FishShopCoinOfferPopup] No fish record with id " + std::to_string(IdFish) +
                           ": the offer pays nothing");
    if (engine::Image* image = rewardImg.Get())
        image->sprite = record && !record->Icon.empty() ? engine::Sprites::Get(record->Icon) : nullptr;
    // Kept in a field because ShowFishName also runs later, after a language change, when the
    // record is no longer at hand.
    fishName_ = record ? record->fishName : "";
    ShowFishName();
    coinEarn = record ? record->UnitPrice : 0;
    if (engine::Text* price = priceInfoTxt.Get()) price->text = GameHelper::Format(coinEarn);
}

// An empty name is caught first, as NameTerm would otherwise build a term with an empty part in
// its middle.
void FishShopCoinOfferPopup::ShowFishName() {
    engine::Text* name = rewardInfoTxt.Get();
    if (!name) return;
    name->text =
        fishName_.empty()
            ? ""
            : engine::Localization::GetTranslation(ElementUiRenderPopupFishShop::NameTerm(fishName_));
}

void FishShopCoinOfferPopup::CheckShowAdButton(bool isShowAd) {
    if (engine::GameObject* group = buttonGroup.Get()) group->SetActive(isShowAd);
    // The plain close button stands in for the offer's buttons, never beside them.
    if (engine::Button* close = claimBtn2.Get()) close->GetGameObject()->SetActive(!isShowAd);
    // Ends the wait of an earlier call. If the popup were offered again 2 seconds into a 3-second
    // wait, the old routine would show no-thanks after 1 second.
    claimDelay_.Cancel();
    if (isShowAd) {
        engine::Button* claim = claimBtn.Get();
        if (!claim) return;
        claim->GetGameObject()->SetActive(false);
        // On an inactive popup no routine is started, and no-thanks stays hidden until a later
        // call.
        if (!IsActiveAndEnabled()) return;
        engine::Ref<engine::Button> later(claim);
        claimDelay_ = engine::StartRoutine(this, [this, later] { return ShowClaimLater(later); });
        return;
    }
    // The flag keeps repeated calls from adding the listener again, since two would run OnClaim
    // twice for one press and ask for two interstitials.
    if (!hasClaimBtn2Listener_) {
        if (engine::Button* close = claimBtn2.Get()) {
            close->onClick.AddListener(engine::Action::Bind(this, &FishShopCoinOfferPopup::OnClaim));
            hasClaimBtn2Listener_ = true;
        }
    }
}

// Takes a Ref, which is checked again after the wait because the button may have been destroyed
// meanwhile.
engine::Task<> FishShopCoinOfferPopup::ShowClaimLater(engine::Ref<engine::Button> claim) {
    co_await engine::Delay(delayTimeShow);
    if (engine::Button* button = claim.Get()) button->GetGameObject()->SetActive(true);
}

void FishShopCoinOfferPopup::OnClaim() {
    Show(false);
    AdsManager::Instance()->ShowInter(TypeAdsInter::Trigger, nullptr);
}

void FishShopCoinOfferPopup::OnAdClaim() {
    FetchServices();
    // Paid when the ad closes, possibly after this popup is gone: the services are looked up then.
    engine::Ref<FishShopCoinOfferPopup> self(this);
    engine::Ref<PopupFishShop> shop = popupFishShop;
    // Fixed at the press, so a later GetInfo for another fish cannot change what this ad pays. A
    // negative price counts as 0.
    const int64_t coins = std::max<int64_t>(coinEarn, 0);
    auto onReward = [self, shop, coins] {
        IDataGame* game = ServiceLocator::TryGet<IDataGame>();
        IDataCoin* coin = ServiceLocator::TryGet<IDataCoin>();
        // Both services are required before anything is recorded, so the ad is not counted without
        // its coins being added.
        if (!game || !coin) {
            engine::Log::Error(
                "[FishShopCoinOfferPopup] The offer's reward found no IDataGame or IDataCoin service");
            return;
        }
        // Comes before the shop's Init below, so a rebuild that reads the day's rewarded sales
        // already finds this one.
        game->SetShowRewardAdsSellFish();
        if (ISoundService* sound = ServiceLocator::TryGet<ISoundService>())
            sound->PlaySFX(AudioKey::Sfx_Sell);
        coin->AddCoin(coins, false);
        // The coins are already added at this point, so the payment does not hinge on the popup or
        // the shop. The shop is rebuilt only if it still exists and is showing.
        if (FishShopCoinOfferPopup* popup = self.Get()) popup->Show(false);
        if (PopupFishShop* beneath = shop.Get(); beneath && beneath->isShow) beneath->Init();
    };
    AdsManager::Instance()->ShowReward(onReward, kAdPlacement);
    if (soundService) soundService->PlaySFX(AudioKey::Sfx_Button);
}
