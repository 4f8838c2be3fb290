/*
 * One row of the fish shop: it shows a fish's name, count and unit price, and sells one fish per
 * tap. Init fills the row and caches the count and price that the tap handler checks later. A sale
 * takes the fish out of the inventory, pays the coins, refreshes the shop and then opens the coin
 * offer for the same fish. The name is also rebuilt when the language changes.
 */
#include "ui/FishShop/ElementUiRenderPopupFishShop.h"

#include <exception>
#include <stdexcept>

#include "data/Services/IDataCoin.h"
#include "data/Services/IDataFish.h"
#include "data/Services/IDataGame.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Str.h"
#include "engine/l10n/Localization.h"
#include "engine/l10n/LocalizeParams.h"
#include "engine/render/Sprites.h"
#include "engine/task/TaskCanceled.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Helpers/GameHelper.h"
#include "framework/Popup/IPopupSerive.h"
#include "framework/Services/ServiceLocator.h"
#include "framework/Sound/ISoundService.h"
#include "framework/Toast/IToastService.h"
#include "ui/FishShop/FishShopCoinOfferPopup.h"
#include "ui/FishShop/PopupFishShop.h"

std::string ElementUiRenderPopupFishShop::NameTerm(const std::string& fishName) {
    // A fish named Tuna gives the term FishData/Data/Fish/Tuna/Name.
    return "FishData/Data/Fish/" + fishName + "/Name";
}

void ElementUiRenderPopupFishShop::Start() {
    // The listener holds a ref, so a tap that arrives after the row is destroyed does nothing. It
    // is kept in a member because OnDestroy needs the same action to remove it.
    engine::Ref<ElementUiRenderPopupFishShop> self(this);
    sellListener_ = engine::Action([self] {
        if (ElementUiRenderPopupFishShop* row = self.Get()) engine::Forget(row->OnClickBtnCellFish());
    });
    if (engine::Button* button = btnCellFish.Get()) button->onClick.AddListener(sellListener_);
    soundService = ServiceLocator::TryGet<ISoundService>();
    engine::Localization::AddLanguageChangedListener(
        engine::Action::Bind(this, &ElementUiRenderPopupFishShop::OnLanguageChanged));
}

void ElementUiRenderPopupFishShop::OnDestroy() {
    if (engine::Button* button = btnCellFish.Get()) button->onClick.RemoveListener(sellListener_);
    engine::Localization::RemoveLanguageChangedListener(
        engine::Action::Bind(this, &ElementUiRenderPopupFishShop::OnLanguageChanged));
}

void ElementUiRenderPopupFishShop::FetchServices() {
    // Each lookup overwrites the old pointer, with null when the service is not there, so callers
    // have to check before use.
    dataGame = ServiceLocator::TryGet<IDataGame>();
    dataFish = ServiceLocator::TryGet<IDataFish>();
    dataCoin = ServiceLocator::TryGet<IDataCoin>();
    toastService = ServiceLocator::TryGet<IToastService>();
    soundService = ServiceLocator::TryGet<ISoundService>();
    popupSerive = ServiceLocator::TryGet<IPopupSerive>();
}

void ElementUiRenderPopupFishShop::Init(PopupFishShop* popup, int _id) {
    popupFishShop = popup;
    id = _id;
    FetchServices();
    amount = dataGame ? dataGame->GetFishCount(id) : 0;
    const DataFishConfig* record = dataFish ? dataFish->GetFishConfig(id) : nullptr;
    if (!record)
        engine::Log::Error("[ElementUiRenderPopupFishShop] No fish record with id " + std::to_string(id));
    // A missing record leaves the price at 0, which the tap handler refuses to sell.
    coinEarn = record ? record->UnitPrice : 0;

    if (engine::Image* icon = imgIcon.Get())
        icon->sprite = record && !record->Icon.empty() ? engine::Sprites::Get(record->Icon) : nullptr;
    // An empty row only changes its picture. The button still takes taps, and the handler answers
    // them with a message.
    if (engine::Image* panel = imgPanelButton.Get())
        panel->sprite = amount > 0 ? spriteHasSell : spriteNotSell;
    RefreshDescription();
    if (engine::LocalizeParams* params = textAmount.Get())
        params->SetParameterValue(kAmountParameter, std::to_string(amount), false);
    // This is the price of one fish, not of the whole stock, because a tap sells one: 5 fish at 20
    // coins each still show 20.
    if (engine::LocalizeParams* params = textPrices.Get())
        params->SetParameterValue(kPriceParameter, GameHelper::Format(coinEarn), false);
    if (engine::GameObject* dot = objNoti.Get()) dot->SetActive(amount > 0);
}

void ElementUiRenderPopupFishShop::RefreshDescription() {
    engine::Text* text = textDescription.Get();
    if (!text) return;
    // The language can change before Init has fetched the services, so the fish data is looked up
    // here when the member is still null.
    IDataFish* fish = dataFish ? dataFish : ServiceLocator::TryGet<IDataFish>();
    const DataFishConfig* record = fish ? fish->GetFishConfig(id) : nullptr;
    if (!record) {
        // Cleared so that the row does not keep the description of an earlier fish.
        text->text.clear();
        return;
    }
    text->text = engine::Str::Format(
        kDescriptionFormat, engine::Localization::GetTranslation(NameTerm(record->fishName)), record->pounds);
}

void ElementUiRenderPopupFishShop::OnLanguageChanged() {
    RefreshDescription();
}

// Nothing is awaited until the sale is complete: the checks, the removal and the payment run in
// one go, and the only wait is for the coin offer.
engine::Task<> ElementUiRenderPopupFishShop::OnClickBtnCellFish() {
    FetchServices();
    // Tested before the services, so a row filled without game data, whose count is 0, answers
    // with the message and not with an error.
    if (amount <= 0) {
        PopupFishShop::ToastTerm(toastService, PopupFishShop::kNoFishToSellTerm);
        co_return;
    }
    // Both services are required before anything changes; with the coin service missing, a removed
    // fish could not be paid for.
    if (!dataGame || !dataCoin) {
        engine::Log::Error(
            "[ElementUiRenderPopupFishShop] No IDataGame or IDataCoin service: nothing is sold");
        co_return;
    }
    // The count shown may be stale (the inventory changed outside the shop): never pay for a fish not held.
    if (dataGame->GetFishCount(id) < 1) {
        PopupFishShop::ToastTerm(toastService, PopupFishShop::kNoFishToSellTerm);
        if (PopupFishShop* shop = popupFishShop.Get()) shop->Init();
        co_return;
    }
    // Copied so that the later steps, including the offer after the wait, refer to the fish that
    // was sold, whatever id the row holds by then.
    const int fishId = id;
    // A fish without a price above 0 is not for sale: it must never take coins.
    if (coinEarn <= 0) {
        engine::Log::Warning("[ElementUiRenderPopupFishShop] Fish " + std::to_string(fishId) +
                             " has no price: it is not sold");
        co_return;
    }
    // Paid only for a fish the inventory gave up.
    if (!dataGame->RemoveFish(fishId, 1)) {
        engine::Log::Error("[ElementUiRenderPopupFishShop] The inventory kept fish " +
                           std::to_string(fishId) + ": nothing is paid");
        if (PopupFishShop* shop = popupFishShop.Get()) shop->Init();
        co_return;
    }
    dataCoin->AddCoin(coinEarn, false);
    if (soundService) soundService->PlaySFX(AudioKey::Sfx_Sell);
    // Refreshed before the offer is requested, so the shop is brought up to date whether or not
    // the offer opens.
    if (PopupFishShop* shop = popupFishShop.Get()) shop->Init();

    // Asked before the wait and handed to the popup after it, so the offer goes by the answer
    // given at the time of the sale.
    const bool canShowAd = dataGame->CanShowRewardAdsSellFish();
    IPopupSerive* popups = popupSerive;
    // The sale is already complete at this point: from here on a failure costs the player only the
    // offer, and nothing is rolled back.
    if (!popups) {
        engine::Log::Error("[ElementUiRenderPopupFishShop] No IPopupSerive: the coin offer does not open");
        co_return;
    }
    engine::Ref<FishShopCoinOfferPopup> offer;
    try {
        engine::Task<engine::Ref<FishShopCoinOfferPopup>> show =
            popups->ShowAsync<FishShopCoinOfferPopup>(TypePopup::PopupFishCoinOffer);
        offer = co_await show;
    } catch (const engine::TaskCanceled&) {
        // Cancellation is passed on to the task's owner instead of being logged as a failure. This
        // handler has to stand before the general one, which would otherwise catch the
        // cancellation too if it derives from std::exception.
        throw;
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("[ElementUiRenderPopupFishShop] The coin offer cannot open: ") +
                           error.what());
        co_return;
    }
    FishShopCoinOfferPopup* popup = offer.Get();
    if (!popup) {
        engine::Log::Error(
            "[ElementUiRenderPopupFishShop] The coin offer's template has no FishShopCoinOfferPopup");
        co_return;
    }
    // The shop, the fish and the ad button's state are all set before Show(true), so the offer is
    // not shown with its details still unset.
    popup->popupFishShop = popupFishShop;
    popup->GetInfo(fishId);
    popup->CheckShowAdButton(canShowAd);
    popup->Show(true);
}
