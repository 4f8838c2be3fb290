/*
 * Runs the shop's selling flow on top of the tab bar and row list it drives. A click handler looks
 * the services up, reads the tier's value, asks the inventory to remove the fish, and adds coins
 * only after that succeeded; Init then redraws everything from the inventory. The double sale
 * splits this flow in two: the click checks the conditions, and the reward callback does the
 * removal and payment. currentTab is the shared state that ties tabs, rows, shown value and sales
 * to the same tier.
 */
#include "ui/FishShop/PopupFishShop.h"

#include <stdexcept>
#include <string>

#include "data/Fish/TypeFish.h"
#include "data/Services/IDataCoin.h"
#include "data/Services/IDataFish.h"
#include "data/Services/IDataGame.h"
#include "data/Services/SaturatingMath.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/l10n/Localization.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/Helpers/GameHelper.h"
#include "framework/Services/ServiceLocator.h"
#include "framework/Sound/ISoundService.h"
#include "framework/Toast/IToastService.h"
#include "monetisation/Ads/AdsManager.h"
#include "ui/FishShop/UiRenderPopupFishShop.h"
#include "ui/FishShop/UiTabPopupFishShop.h"

void PopupFishShop::Start() {
    UiCanvas::Start();
    if (engine::Button* back = btnBack.Get())
        back->onClick.AddListener(engine::Action::Bind(this, &PopupFishShop::OnClickBtnBack));
    if (engine::Button* all = btnCellAll.Get())
        all->onClick.AddListener(engine::Action::Bind(this, &PopupFishShop::OnClickBtnCellAll));
    if (engine::Button* allX2 = btnCellAllx2.Get())
        allX2->onClick.AddListener(engine::Action::Bind(this, &PopupFishShop::OnClickBtnCellAllX2));
    soundService = ServiceLocator::TryGet<ISoundService>();
}

void PopupFishShop::OnDestroy() {
    // Bind is given the same object and method as in Start, which is how the listener to remove is
    // identified. A listener added in Start needs its counterpart here.
    if (engine::Button* back = btnBack.Get())
        back->onClick.RemoveListener(engine::Action::Bind(this, &PopupFishShop::OnClickBtnBack));
    if (engine::Button* all = btnCellAll.Get())
        all->onClick.RemoveListener(engine::Action::Bind(this, &PopupFishShop::OnClickBtnCellAll));
    if (engine::Button* allX2 = btnCellAllx2.Get())
        allX2->onClick.RemoveListener(engine::Action::Bind(this, &PopupFishShop::OnClickBtnCellAllX2));
}

// Looked up afresh each time: the sound and toast services are scene objects that may have been replaced.
void PopupFishShop::FetchServices() {
    dataFish = ServiceLocator::TryGet<IDataFish>();
    dataGame = ServiceLocator::TryGet<IDataGame>();
    dataCoin = ServiceLocator::TryGet<IDataCoin>();
    toastService = ServiceLocator::TryGet<IToastService>();
    soundService = ServiceLocator::TryGet<ISoundService>();
}

void PopupFishShop::ToastTerm(IToastService* toast, const char* term) {
    // Translated before the toast check, so the warning logged without a toast service still
    // carries the readable message.
    const std::string message = engine::Localization::GetTranslation(term);
    if (toast)
        toast->Show(message, kToastSeconds);
    else
        engine::Log::Warning("[PopupFishShop] No IToastService for: " + message);
}

void PopupFishShop::Show(bool _isShow) {
    UiCanvas::Show(_isShow);
    if (!_isShow) return;
    // Set directly rather than through SetTab, which would return early when the shop was closed
    // on this same tier and leave the reopened popup without a refresh.
    currentTab = static_cast<int>(TypeFish::Ten);
    Init();
}

void PopupFishShop::SetTab(int tabSet) {
    // Choosing the tab already shown does nothing, so a repeated tap does not rebuild the rows.
    if (tabSet == currentTab) return;
    currentTab = tabSet;
    Init();
}

void PopupFishShop::Init() {
    FetchServices();
    if (UiTabPopupFishShop* tabs = uiTabPopupFishShop.Get()) tabs->Init(this, currentTab);
    if (UiRenderPopupFishShop* rows = uiRenderPopupFishShop.Get()) rows->Init(this, currentTab);

    // These defaults stand when IDataGame is absent: the value reads as zero and the x2 button is
    // hidden.
    int64_t total = 0;
    bool canShowAd = false;
    if (dataGame) {
        // Called before the total and the ad check are read, so both reflect the state it leaves
        // behind.
        dataGame->OnGetAllFishOnGround();
        total = dataGame->GetTotalCoinsFish(static_cast<TypeFish>(currentTab));
        canShowAd = dataGame->CanShowRewardAdsSellFish();
    } else {
        engine::Log::Error("[PopupFishShop] No IDataGame service: the shop shows nothing to sell");
    }
    if (engine::Text* coin = texCoin.Get()) coin->text = GameHelper::Format(total);
    // The x2 button needs both an ad sale still allowed and something to sell: a total of 0 hides
    // it even when ads are available.
    if (engine::Button* allX2 = btnCellAllx2.Get()) allX2->GetGameObject()->SetActive(canShowAd && total > 0);
    // The plain sell button stays visible for an empty tier; clicking it then answers with the
    // no-fish toast.
    if (engine::Button* all = btnCellAll.Get()) all->GetGameObject()->SetActive(true);
}

void PopupFishShop::OnClickBtnCellAll() {
    FetchServices();
    // Both services are required before anything is touched: removing fish without IDataCoin at
    // hand would take them for no payment.
    if (!dataGame || !dataCoin) {
        engine::Log::Error("[PopupFishShop] No IDataGame or IDataCoin service: nothing is sold");
        return;
    }
    const TypeFish tier = static_cast<TypeFish>(currentTab);
    // Read before RemoveFishAllType, because the payment is the value of the fish that the removal
    // takes away.
    const int64_t coins = dataGame->GetTotalCoinsFish(tier);
    if (coins <= 0) {
        ToastTerm(toastService, kNoFishToSellTerm);
        return;
    }
    // Paid only for fish the inventory gave up.
    if (!dataGame->RemoveFishAllType(tier)) {
        engine::Log::Error("[PopupFishShop] The inventory kept tier " + std::to_string(currentTab) +
                           ": nothing is paid");
        // Even a refused removal refreshes the shop, so the rows and value show what the inventory
        // holds now.
        Init();
        return;
    }
    dataCoin->AddCoin(coins, false);
    engine::Log::Info("[PopupFishShop] Tier " + std::to_string(currentTab) + " sold for " +
                      std::to_string(coins) + " coins");
    if (soundService) soundService->PlaySFX(AudioKey::Sfx_Sell);
    ToastTerm(toastService, kSellAllSuccessTerm);
    // Comes after the removal and the payment, so the refresh reads the inventory without the sold
    // fish.
    Init();
}

void PopupFishShop::OnClickBtnCellAllX2() {
    FetchServices();
    if (!dataGame) {
        engine::Log::Error("[PopupFishShop] No IDataGame service: nothing is sold");
        return;
    }
    // Tier and value are copied into the callback below, so switching tabs while the ad runs does
    // not change which tier is sold.
    const TypeFish tier = static_cast<TypeFish>(currentTab);
    const int64_t coins = dataGame->GetTotalCoinsFish(tier);
    if (coins <= 0) {
        ToastTerm(toastService, kNoFishToSellTerm);
        return;
    }
    // Today's rewarded sales may have run out through the coin offer since the last refresh.
    if (!dataGame->CanShowRewardAdsSellFish()) {
        // The refresh hides the x2 button, since Init asks the same question and gets the same
        // answer.
        Init();
        return;
    }
    // Paid only when the ad closes, possibly after this popup is gone: the services are looked up then.
    engine::Ref<PopupFishShop> self(this);
    // Captures no raw pointer to the popup: `self` yields null once the popup is destroyed, and
    // the sale still completes without it.
    auto onReward = [self, tier, coins] {
        IDataGame* game = ServiceLocator::TryGet<IDataGame>();
        IDataCoin* coin = ServiceLocator::TryGet<IDataCoin>();
        if (!game || !coin) {
            engine::Log::Error(
                "[PopupFishShop] The x2 sale's reward found no IDataGame or IDataCoin service");
            return;
        }
        // Recorded before the removal is tried, so a watched ad is registered even when the
        // inventory then refuses and nothing is paid.
        game->SetShowRewardAdsSellFish();
        if (!game->RemoveFishAllType(tier)) {
            engine::Log::Error("[PopupFishShop] The inventory kept tier " +
                               std::to_string(static_cast<int>(tier)) + ": the x2 sale pays nothing");
            if (PopupFishShop* shop = self.Get()) shop->Init();
            return;
        }
        // A value of 150 pays 300. The saturating product stops at the type's limit instead of
        // overflowing for huge values.
        coin->AddCoin(SaturatingMath::Multiply(2, coins), false);
        if (ISoundService* sound = ServiceLocator::TryGet<ISoundService>())
            sound->PlaySFX(AudioKey::Sfx_Sell);
        ToastTerm(ServiceLocator::TryGet<IToastService>(), kSellAllSuccessTerm);
        if (PopupFishShop* shop = self.Get()) shop->Init();
    };
    AdsManager::Instance()->ShowReward(onReward, kSellAllX2Placement);
}

void PopupFishShop::OnClickBtnBack() {
    // The popup is hidden first, then the interstitial is requested, with no callback because
    // nothing here waits for it.
    Show(false);
    AdsManager::Instance()->ShowInter(TypeAdsInter::Trigger, nullptr);
}

void PopupFishShop::AddSpritesShownLater(std::vector<const engine::Sprite*>& sprites) const {
    if (const UiRenderPopupFishShop* rows = uiRenderPopupFishShop.Get())
        AddTemplateSprites(rows->prefabRender, sprites);
    if (const UiTabPopupFishShop* tabs = uiTabPopupFishShop.Get())
        AddTemplateSprites(tabs->prefabTab, sprites);
    auto* fish = ServiceLocator::TryGet<IDataFish>();
    if (!fish) return;
    try {
        // The lookup can throw std::out_of_range for a tier without a list. The catch keeps the
        // template sprites already collected, so a missing list costs only the icons.
        for (const DataFishConfig* record : fish->GetFishConfigList(TypeFish::Ten))
            if (record && !record->Icon.empty()) sprites.push_back(engine::Sprites::Get(record->Icon));
    } catch (const std::out_of_range&) {
        // The rows log it when the shop opens.
    }
}
