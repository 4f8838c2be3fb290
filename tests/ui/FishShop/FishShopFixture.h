#pragma once
// Shared by the fish shop tests: the screen fixture with the real game, fish and coin services, the game's
// own fish database, a sound service that journals what it plays, and the
// popup service with the shop and the coin offer under their addresses.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/Services/DataCoin.h"
#include "data/Services/DataFish.h"
#include "data/Services/DataGame.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Templates.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/l10n/Localization.h"
#include "engine/l10n/Localize.h"
#include "engine/l10n/LocalizeParams.h"
#include "engine/store/MemoryStore.h"
#include "engine/time/DateTime.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "framework/EventBus/EventBus.h"
#include "framework/Popup/DataPopup.h"
#include "framework/Popup/PopupManager.h"
#include "framework/Services/ServiceLocator.h"
#include "framework/Toast/IToastService.h"
#include "monetisation/Ads/AdsManager.h"
#include "support/ScreenFixture.h"
#include "ui/Common/UiCommonFixture.h"
#include "ui/FishShop/ElementUiRenderPopupFishShop.h"
#include "ui/FishShop/ElementUiTabPopupFishShop.h"
#include "ui/FishShop/FishShopCoinOfferPopup.h"
#include "ui/FishShop/PopupFishShop.h"
#include "ui/FishShop/UiRenderPopupFishShop.h"
#include "ui/FishShop/UiTabPopupFishShop.h"

namespace fishshop_test {

inline constexpr float kDt = 1.0f / 64.0f;
inline const std::string kShopAddress = "Test/PopupFishShop";
inline const std::string kOfferAddress = "Test/PopupFishCoinOffer";

using testing_support::RecordingToast;

template <typename Base>
class FishShopFixtureOf : public testing_support::ScreenFixtureOf<Base> {
protected:
    FishShopFixtureOf() {
        this->wallClock.Set(engine::DateTime::FromCivil(2026, 3, 14, 9, 30, 0));
        ServiceLocator::Register<IDataGame>(dataGame);
        ServiceLocator::Register<IDataFish>(dataFish);
        ServiceLocator::Register<IDataCoin>(dataCoin);
        ServiceLocator::Register<IToastService>(this->toast);
        ServiceLocator::Register<ISoundService>(sound);
        engine::Task<bool> load = dataFish->LoadDatabaseIfNeeded();
        this->AwaitLoads({&load});

        engine::Templates::Register(kShopAddress, PopupFishShop::CreateTemplate());
        engine::Templates::Register(kOfferAddress, FishShopCoinOfferPopup::CreateTemplate());
        auto popupTable = std::make_shared<DataPopup>();
        popupTable->SetAddress(TypePopup::PopupFishShop, kShopAddress);
        popupTable->SetAddress(TypePopup::PopupFishCoinOffer, kOfferAddress);

        engine::Canvas* canvas = engine::UiBuilder::CreateCanvas("PopupCanvas", 500);
        engine::RectTransform* root = engine::UiBuilder::CreateRect("PopupRoot", canvas->GetTransform());
        root->StretchToParent();
        engine::GameObject* object = engine::GameObject::Create("PopupManager");
        engine::World::ConstructionScope scope(this->world());
        this->popups = object->AddComponent<PopupManager>();
        this->popups->dataPopup = popupTable;
        this->popups->popupRoot = root->GetGameObject()->GetTransform();
        this->popups->canvas = canvas;
    }

    // Opens the shop through the popup service and lets its rows and tabs start.
    PopupFishShop& OpenShop() {
        engine::Task<engine::Ref<PopupFishShop>> task =
            this->popups->template ShowAsync<PopupFishShop>(TypePopup::PopupFishShop);
        for (int i = 0; i < 10 && !task.IsDone(); ++i) this->StepFrames(1, kDt);
        EXPECT_TRUE(task.IsDone());
        shop = task.Result().Get();
        EXPECT_NE(shop, nullptr);
        this->StepFrames(1, kDt);
        return *shop;
    }
    // Adds `count` fish of this id as a catch does, at the record's price.
    void Catch(int fishId, int count) {
        const DataFishConfig* record = dataFish->GetFishConfig(fishId);
        ASSERT_NE(record, nullptr);
        dataGame->AddCaughtFish(fishId, record->typeFish, record->pounds, record->UnitPrice, count);
    }

    ElementUiRenderPopupFishShop& Row(int fishId) {
        ElementUiRenderPopupFishShop* row = shop->uiRenderPopupFishShop->RowOf(fishId);
        EXPECT_NE(row, nullptr) << "fish " << fishId;
        return *row;
    }
    ElementUiTabPopupFishShop& Tab(int tier) {
        return *shop->uiTabPopupFishShop->elementUiTabPopupFishShops.at(tier);
    }
    // The coin offer once it is open (a sale opens it on a later frame), or null.
    FishShopCoinOfferPopup* Offer() {
        auto* offer = dynamic_cast<FishShopCoinOfferPopup*>(this->popups->CachedInstance(kOfferAddress));
        return offer && offer->isShow ? offer : nullptr;
    }
    // Presses a row's sell button and lets the offer open and start.
    FishShopCoinOfferPopup* SellOne(int fishId) {
        Row(fishId).btnCellFish->Press();
        this->StepFrames(2, kDt);
        return Offer();
    }
    static std::string Shown(engine::LocalizeParams* params) {
        return params->GetGameObject()->template GetComponent<engine::Text>()->text;
    }
    std::vector<AdsManager::RewardRequest>& Rewards() { return AdsManager::Instance()->rewardRequests; }
    std::vector<TypeAdsInter>& Inters() { return AdsManager::Instance()->interRequests; }
    // Runs the completion of the last rewarded request, as a rewarded ad that closes does.
    void FinishRewardedAd() {
        ASSERT_FALSE(Rewards().empty());
        engine::Action complete = Rewards().back().onComplete;
        complete();
    }
    int RewardedSalesToday() { return this->store.GetInt(DataGame::KEY_SHOW_REWARD_ADS_SELL_FISH, 0); }

    std::shared_ptr<DataGame> dataGame = std::make_shared<DataGame>();
    std::shared_ptr<DataFish> dataFish = std::make_shared<DataFish>();
    std::shared_ptr<DataCoin> dataCoin = std::make_shared<DataCoin>();
    // Journals what it plays with the tests' other recorders; it stands in for the fixture's own.
    std::shared_ptr<testing_support::FakeSound> sound = std::make_shared<testing_support::FakeSound>();

    PopupFishShop* shop = nullptr;
};

using FishShopFixture = FishShopFixtureOf<testing_support::WorldFixture>;

}  // namespace fishshop_test
