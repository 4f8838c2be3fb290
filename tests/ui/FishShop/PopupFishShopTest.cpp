/*
 * Plays the fish shop through its buttons and checks coins, inventory, sounds, toasts, ads and
 * what the screen shows. A test usually catches fish, opens the shop through the popup service,
 * presses a tab, a row or a sell button, and steps frames where a popup must open or an object
 * must go. Rewarded ads are only recorded as requests, so FinishRewardedAd decides if and when a
 * payout runs. Inventory, fish data and coins come from the fixture's services; the later tests
 * swap in or remove one of these before OpenShop to see how the shop copes with refusals and
 * failures.
 */
#include "ui/FishShop/PopupFishShop.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/Services/IFishOnGround.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/FishShop/FishShopFixture.h"

namespace {

using fishshop_test::FishShopFixture;
using fishshop_test::kDt;

class PopupFishShopTest : public FishShopFixture {
protected:
    // Reads the ids in the order the shop keeps its shown rows, so comparing with RecordIds checks
    // the order as well as the contents.
    std::vector<int> RowIds() {
        std::vector<int> ids;
        for (const auto& [id, row] : shop->uiRenderPopupFishShop->dic) ids.push_back(id);
        return ids;
    }
    std::vector<int> RecordIds(TypeFish tier) {
        std::vector<int> ids;
        for (const DataFishConfig* record : dataFish->GetFishConfigList(tier)) ids.push_back(record->idFish);
        return ids;
    }
    bool X2Shown() { return shop->btnCellAllx2->GetGameObject()->ActiveSelf(); }
    std::string Value() { return shop->texCoin->text; }
};

TEST_F(PopupFishShopTest, OpeningShowsTheLightestTierWithEveryFishInAscendingPriceHeldOrNot) {
    Catch(0, 3);
    Catch(12, 1);
    OpenShop();

    EXPECT_EQ(shop->currentTab, 0);
    ASSERT_EQ(shop->uiTabPopupFishShop->elementUiTabPopupFishShops.size(), 5u);
    const std::vector<std::string> labels = {"Tier 10 kg", "Tier 100 kg", "Tier 1000 kg", "Tier 10000 kg",
                                             "Tier 100000 kg"};
    for (int tier = 0; tier < 5; ++tier) {
        SCOPED_TRACE("tier " + std::to_string(tier));
        ElementUiTabPopupFishShop& tab = Tab(tier);
        EXPECT_EQ(tab.id, tier);
        EXPECT_EQ(tab.textNameTab->text, labels[tier]);
        EXPECT_EQ(tab.objChoose->ActiveSelf(), tier == 0);
        // The highlight object and the panel sprite must agree, and exactly one tab may look
        // chosen.
        EXPECT_EQ(tab.imgPanel->sprite, tier == 0 ? tab.spriteChoose : tab.spriteUnChoose);
        EXPECT_EQ(tab.objNoti->ActiveSelf(), tier <= 1);  // fish held in tiers 0 and 1
        // Sibling index is the order on screen, so the tabs must sit in tier order under their
        // parent.
        EXPECT_EQ(tab.GetTransform()->GetSiblingIndex(), tier);
    }

    const std::vector<int> ids = RecordIds(TypeFish::Ten);
    ASSERT_EQ(ids.size(), 10u);
    EXPECT_EQ(RowIds(), ids);
    int64_t lastPrice = 0;
    for (size_t i = 0; i < ids.size(); ++i) {
        ElementUiRenderPopupFishShop& row = Row(ids[i]);
        EXPECT_EQ(row.GetTransform()->GetSiblingIndex(), static_cast<int>(i));
        // Equal prices are allowed, so the order only has to be non-decreasing.
        EXPECT_GE(row.coinEarn, lastPrice);
        lastPrice = row.coinEarn;
        EXPECT_EQ(row.coinEarn, dataFish->GetFishConfig(ids[i])->UnitPrice);
        EXPECT_FALSE(row.imgIcon->sprite->IsPlaceholder()) << ids[i];
    }
    ElementUiRenderPopupFishShop& held = Row(0);
    EXPECT_EQ(held.amount, 3);
    EXPECT_EQ(held.imgPanelButton->sprite, held.spriteHasSell);
    EXPECT_TRUE(held.objNoti->ActiveSelf());
    EXPECT_EQ(held.textDescription->text, "Crucian Carp: 1.2 kg");
    EXPECT_EQ(Shown(held.textAmount.Get()), "Owned: 3");
    EXPECT_EQ(Shown(held.textPrices.Get()), "5 each");
    ElementUiRenderPopupFishShop& notHeld = Row(1);
    EXPECT_EQ(notHeld.amount, 0);
    EXPECT_EQ(notHeld.imgPanelButton->sprite, notHeld.spriteNotSell);
    EXPECT_FALSE(notHeld.objNoti->ActiveSelf());
    EXPECT_EQ(Shown(notHeld.textAmount.Get()), "Owned: 0");

    // Only held fish count: 3 of fish 0 at 5 coins make 15. Fish 12 is held too but belongs to
    // another tier and is left out.
    EXPECT_EQ(Value(), "15");
    EXPECT_TRUE(X2Shown());
    EXPECT_TRUE(shop->btnCellAll->GetGameObject()->ActiveSelf());
    // Opening in the normal case must log no warning or error.
    for (const engine::LogLine& line : log().Lines())
        EXPECT_EQ(line.level, engine::LogLevel::Info) << line.text;
}

TEST_F(PopupFishShopTest, TabsSwitchTiersOverRecycledRowsAndEveryOpeningStartsAtTheLightest) {
    Catch(0, 1);
    Catch(12, 2);  // 2 x 28
    OpenShop();
    // Keeps the row objects themselves, so the test can tell after the tab switch whether they
    // were reused or replaced.
    std::vector<engine::Ref<ElementUiRenderPopupFishShop>> firstRows;
    for (const auto& [id, row] : shop->uiRenderPopupFishShop->dic) firstRows.push_back(row);
    engine::RectTransform* content = shop->uiTabPopupFishShop->content.Get();
    // Scrolls the list away from the top; a switch to another tier must bring it back to 0.
    content->SetAnchoredPosition({0, 420});

    Tab(1).btnChoose->Press();
    EXPECT_EQ(shop->currentTab, 1);
    EXPECT_EQ(RowIds(), RecordIds(TypeFish::OneHundred));
    EXPECT_EQ(Row(12).amount, 2);
    EXPECT_EQ(Value(), "56");
    EXPECT_TRUE(Tab(1).objChoose->ActiveSelf());
    EXPECT_FALSE(Tab(0).objChoose->ActiveSelf());
    EXPECT_EQ(content->AnchoredPosition().y, 0);
    // The same ten rows, reused in place: none made, none idle.
    for (size_t i = 0; i < firstRows.size(); ++i)
        EXPECT_EQ(shop->uiRenderPopupFishShop->dic[i].second, firstRows[i]);
    // This list holds the rows not in use. Both tiers have ten fish, so it stays empty and the
    // parent keeps ten children.
    EXPECT_TRUE(shop->uiRenderPopupFishShop->elementUiRenderPopupFishShops.empty());
    EXPECT_EQ(shop->uiRenderPopupFishShop->parent->ChildCount(), 10);

    // The chosen tab again: no refresh.
    content->SetAnchoredPosition({0, 420});
    // The scroll position serves as the probe: a refresh would have set it back to 0, so 420 shows
    // that nothing was rebuilt.
    Tab(1).btnChoose->Press();
    EXPECT_EQ(content->AnchoredPosition().y, 420);

    // A tier worth nothing hides the x2 button, though today's rewarded sales are not used up.
    Tab(2).btnChoose->Press();
    EXPECT_EQ(Value(), "0");
    EXPECT_FALSE(X2Shown());
    EXPECT_TRUE(dataGame->CanShowRewardAdsSellFish());

    shop->btnBack->Press();
    EXPECT_FALSE(shop->isShow);
    EXPECT_EQ(Inters(), std::vector<TypeAdsInter>{TypeAdsInter::Trigger});
    // Gives the closed popup time to finish closing before it is opened again.
    StepSeconds(0.5, kDt);
    OpenShop();
    EXPECT_EQ(shop->currentTab, 0);
    EXPECT_EQ(RowIds(), RecordIds(TypeFish::Ten));
    EXPECT_TRUE(Tab(0).objChoose->ActiveSelf());
    EXPECT_EQ(shop->uiTabPopupFishShop->elementUiTabPopupFishShops.size(), 5u);
    // Still five tabs after the second opening, so reopening reuses them and doesn't add another
    // set.
    EXPECT_EQ(shop->uiTabPopupFishShop->parent->ChildCount(), 5);
}

TEST_F(PopupFishShopTest, SellingOneFishPaysItsPriceAndTheOffersAdPaysItAgain) {
    Catch(3, 2);  // Goby, 14 coins
    OpenShop();
    Row(3).btnCellFish->Press();
    // Paid at the press itself, before any frame is stepped and whatever the player later does
    // with the offer.
    EXPECT_EQ(dataCoin->LoadCoin(), 14);
    EXPECT_EQ(dataGame->GetFishCount(3), 1);
    EXPECT_EQ(sound->sfx, std::vector<AudioKey>{AudioKey::Sfx_Sell});
    EXPECT_EQ(Row(3).amount, 1);
    EXPECT_EQ(Shown(Row(3).textAmount.Get()), "Owned: 1");
    // The tier's value follows at once: one Goby of 14 coins is left from two.
    EXPECT_EQ(Value(), "14");

    StepFrames(2, kDt);
    FishShopCoinOfferPopup* offer = Offer();
    ASSERT_NE(offer, nullptr);
    EXPECT_TRUE(shop->isShow);                      // the shop stays open beneath
    EXPECT_EQ(offer->rewardInfoTxt->text, "Goby");  // named as the shop's rows name the fish
    EXPECT_EQ(offer->priceInfoTxt->text, "14");
    EXPECT_EQ(offer->coinEarn, 14);
    EXPECT_EQ(offer->rewardImg->sprite, engine::Sprites::Get("Icons/Fish/Goby"));
    EXPECT_TRUE(offer->buttonGroup->ActiveSelf());
    EXPECT_FALSE(offer->claimBtn2->GetGameObject()->ActiveSelf());

    // No thanks shows after 3 s of game time.
    EXPECT_FALSE(offer->claimBtn->GetGameObject()->ActiveSelf());
    // With the two frames above this comes to about 2.91 seconds, just short of 3, and the next
    // 0.25 seconds carry it past. The pair of checks brackets the delay from both sides.
    StepSeconds(2.875, kDt);
    EXPECT_FALSE(offer->claimBtn->GetGameObject()->ActiveSelf());
    StepSeconds(0.25, kDt);
    EXPECT_TRUE(offer->claimBtn->GetGameObject()->ActiveSelf());

    // Drops the sale's own sound so that the list below holds only what the ad path plays.
    sound->sfx.clear();
    offer->adClaimBtn->Press();
    ASSERT_EQ(Rewards().size(), 1u);
    EXPECT_EQ(Rewards()[0].placement, "x2_coin_sell_fish");
    EXPECT_EQ(sound->sfx, std::vector<AudioKey>{AudioKey::Sfx_Button});
    EXPECT_EQ(dataCoin->LoadCoin(), 14);  // nothing until the ad closes

    FinishRewardedAd();
    // The ad pays the sale price once more, 14 + 14 = 28, and the line below shows that no second
    // fish is taken for it.
    EXPECT_EQ(dataCoin->LoadCoin(), 28);
    EXPECT_EQ(dataGame->GetFishCount(3), 1);
    EXPECT_EQ(RewardedSalesToday(), 1);
    EXPECT_EQ(sound->sfx, (std::vector<AudioKey>{AudioKey::Sfx_Button, AudioKey::Sfx_Sell}));
    EXPECT_FALSE(offer->isShow);
    EXPECT_TRUE(Inters().empty());  // a rewarded payout asks for no interstitial
    // Only the shop is left on the popup stack once the offer has closed.
    EXPECT_EQ(popups->Stack().size(), 1u);
}

TEST_F(PopupFishShopTest, AnAdThatNeverShowsPaysNothingAndNoThanksClosesWithAnInterstitial) {
    Catch(0, 1);
    OpenShop();
    FishShopCoinOfferPopup* offer = SellOne(0);
    ASSERT_NE(offer, nullptr);
    offer->adClaimBtn->Press();
    // The request's completion is never run here, which stands for an ad that doesn't show. The
    // wait also takes the offer past the 3 seconds its no thanks button needs.
    StepSeconds(3.5, kDt);
    EXPECT_EQ(dataCoin->LoadCoin(), 5);
    EXPECT_EQ(RewardedSalesToday(), 0);
    EXPECT_TRUE(offer->isShow);
    ASSERT_TRUE(offer->claimBtn->GetGameObject()->ActiveSelf());

    offer->claimBtn->Press();
    EXPECT_FALSE(offer->isShow);
    EXPECT_EQ(Inters(), std::vector<TypeAdsInter>{TypeAdsInter::Trigger});
    EXPECT_TRUE(shop->isShow);
    EXPECT_EQ(dataCoin->LoadCoin(), 5);
}

TEST_F(PopupFishShopTest, AfterTodaysFifthRewardedSaleOnlyPlainSalesAndACloseButtonRemain) {
    // Starts the day with four rewarded sales already counted, so the next one is the fifth and
    // last.
    store.SetInt(DataGame::KEY_SHOW_REWARD_ADS_SELL_FISH, 4);
    Catch(0, 4);
    OpenShop();
    ASSERT_TRUE(X2Shown());

    // The fifth, through the offer.
    FishShopCoinOfferPopup* offer = SellOne(0);
    ASSERT_NE(offer, nullptr);
    EXPECT_TRUE(offer->buttonGroup->ActiveSelf());
    offer->adClaimBtn->Press();
    FinishRewardedAd();
    EXPECT_EQ(RewardedSalesToday(), 5);
    StepSeconds(0.5, kDt);

    // The shop beneath was refreshed when the ad paid: its x2 button is gone at once.
    EXPECT_FALSE(X2Shown());
    // Four fish were held and one was sold, so 3 x 5 = 15. A value above 0 also proves that the x2
    // button is hidden by the daily limit and not by an empty tier.
    EXPECT_EQ(Value(), "15");

    // The offer after the next sale has only its close button, listened to once however often it opens.
    for (int sale = 0; sale < 2; ++sale) {
        SCOPED_TRACE("sale " + std::to_string(sale));
        // Cleared in each round, so the single interstitial expected below belongs to this close
        // alone. A second listener on the close button would show up as two entries.
        Inters().clear();
        offer = SellOne(0);
        ASSERT_NE(offer, nullptr);
        EXPECT_FALSE(offer->buttonGroup->ActiveSelf());
        EXPECT_TRUE(offer->claimBtn2->GetGameObject()->ActiveSelf());
        offer->claimBtn2->Press();
        EXPECT_FALSE(offer->isShow);
        EXPECT_EQ(Inters(), std::vector<TypeAdsInter>{TypeAdsInter::Trigger});
        StepSeconds(0.5, kDt);
    }
    // Three sales at 5 coins give 15 and the one rewarded ad adds 5, so 20 in all. The three sales
    // leave one of the four fish.
    EXPECT_EQ(dataCoin->LoadCoin(), 3 * 5 + 5);
    EXPECT_EQ(dataGame->GetFishCount(0), 1);
    EXPECT_FALSE(X2Shown());
}

TEST_F(PopupFishShopTest, SellAllSellsTheShownTierOnlyAndTheDotsFollow) {
    Catch(0, 2);
    Catch(3, 1);
    Catch(12, 1);
    OpenShop();
    // 2 x 5 for fish 0 plus 14 for fish 3. Fish 12 lies in tier 1 and must survive the sale.
    EXPECT_EQ(Value(), "24");
    shop->btnCellAll->Press();
    EXPECT_EQ(dataCoin->LoadCoin(), 24);
    EXPECT_EQ(dataGame->GetFishCountByType(TypeFish::Ten), 0);
    EXPECT_EQ(dataGame->GetFishCount(12), 1);
    EXPECT_EQ(sound->sfx, std::vector<AudioKey>{AudioKey::Sfx_Sell});
    ASSERT_EQ(toast->shown.size(), 1u);
    EXPECT_EQ(toast->shown[0].first, "All fish of this tier sold!");
    EXPECT_EQ(toast->shown[0].second, 2.0f);
    EXPECT_EQ(Value(), "0");
    // With nothing left the tier is worth 0, which hides the x2 button even though no rewarded
    // sale has been used.
    EXPECT_FALSE(X2Shown());
    EXPECT_FALSE(Tab(0).objNoti->ActiveSelf());
    EXPECT_TRUE(Tab(1).objNoti->ActiveSelf());
    EXPECT_FALSE(Row(0).objNoti->ActiveSelf());
    EXPECT_EQ(Row(0).imgPanelButton->sprite, Row(0).spriteNotSell);
    // A plain sale of the whole tier involves no ad of either kind.
    EXPECT_TRUE(Rewards().empty());
    EXPECT_TRUE(Inters().empty());
}

TEST_F(PopupFishShopTest, NothingToSellOnlyToasts) {
    // The only fish held is in tier 1, so the tier shown at opening has nothing to sell while the
    // inventory itself isn't empty.
    Catch(12, 1);
    OpenShop();
    struct Case {
        const char* name;
        std::function<void()> press;
    };
    const std::vector<Case> cases = {
        {"sell all", [this] { shop->btnCellAll->Press(); }},
        {"sell all x2", [this] { shop->OnClickBtnCellAllX2(); }},
        {"a row with none held", [this] { Row(0).btnCellFish->Press(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        toast->shown.clear();
        c.press();
        // An offer would open on a later frame, so these frames give a wrongly started one time to
        // appear before the final check.
        StepFrames(2, kDt);
        ASSERT_EQ(toast->shown.size(), 1u);
        EXPECT_EQ(toast->shown[0].first, "No fish to sell");
        EXPECT_EQ(toast->shown[0].second, 2.0f);
    }
    engine::Localization::SetCurrentLanguage("Vietnamese");
    toast->shown.clear();
    shop->btnCellAll->Press();
    EXPECT_EQ(toast->shown.at(0).first, "Không có cá để bán");

    EXPECT_EQ(dataCoin->LoadCoin(), 0);
    EXPECT_EQ(dataGame->GetFishCount(12), 1);
    EXPECT_TRUE(sound->sfx.empty());
    // The x2 case must stop before asking for an ad, since there would be nothing to pay for after
    // it.
    EXPECT_TRUE(Rewards().empty());
    EXPECT_EQ(Offer(), nullptr);
}

TEST_F(PopupFishShopTest, SellAllX2PaysTwiceTheTierCapturedAtThePressOnlyWhenTheAdCloses) {
    Catch(0, 2);
    Catch(3, 1);
    Catch(12, 1);
    OpenShop();
    shop->btnCellAllx2->Press();
    ASSERT_EQ(Rewards().size(), 1u);
    EXPECT_EQ(Rewards()[0].placement, "x2_sell_all_fish");
    EXPECT_TRUE(sound->sfx.empty());  // no click sound
    // Until the ad closes, neither coins nor fish move: the tier still holds its 2 + 1 fish.
    EXPECT_EQ(dataCoin->LoadCoin(), 0);
    EXPECT_EQ(dataGame->GetFishCountByType(TypeFish::Ten), 3);

    // Another tier is shown by the time the ad closes: the tier pressed for is the one sold.
    Tab(1).btnChoose->Press();
    FinishRewardedAd();
    // Twice the value of tier 0, 2 x (2 x 5 + 14) = 48, although tier 1 is on screen by now.
    EXPECT_EQ(dataCoin->LoadCoin(), 48);
    EXPECT_EQ(dataGame->GetFishCountByType(TypeFish::Ten), 0);
    EXPECT_EQ(dataGame->GetFishCount(12), 1);
    EXPECT_EQ(RewardedSalesToday(), 1);
    EXPECT_EQ(sound->sfx, std::vector<AudioKey>{AudioKey::Sfx_Sell});
    ASSERT_EQ(toast->shown.size(), 1u);
    EXPECT_EQ(toast->shown[0].first, "All fish of this tier sold!");
    EXPECT_FALSE(Tab(0).objNoti->ActiveSelf());
    // The shop still shows tier 1, whose single fish is worth 28, so the payout didn't switch
    // tabs.
    EXPECT_EQ(Value(), "28");
    EXPECT_TRUE(Inters().empty());
}

// A caught fish lying on the ground.
class GroundFish : public engine::Component, public IFishOnGround {
public:
    // Keeps a plain pointer to the game without owning it, so the game has to outlive the fish.
    GroundFish(DataGame* game, int id) : game_(game), id_(id) {}
    int FishID() const override { return id_; }
    // Destroys the whole object, which takes this component with it and so leads to OnDestroy.
    void OnDestroyAfterFullOnGround() override { engine::Destroy(GetGameObject()); }
    // Unregisters on destruction, whatever caused it, so the game's list never keeps a pointer to
    // a fish that is gone.
    void OnDestroy() override { game_->RemoveFishOnGround(this); }

private:
    DataGame* game_;
    int id_;
};

TEST_F(PopupFishShopTest, OpeningAndEveryRefreshClearTheFishOnTheGround) {
    auto land = [this](int id) {
        auto* fish = engine::GameObject::Create("Fish")->AddComponent<GroundFish>(dataGame.get(), id);
        dataGame->AddFishOnGround(fish);
        // Returned as a Ref because the tests ask about the fish after its destruction, when a raw
        // pointer could no longer be used.
        return engine::Ref<GroundFish>(fish);
    };
    engine::Ref<GroundFish> first = land(0);
    engine::Ref<GroundFish> second = land(3);
    OpenShop();
    EXPECT_FALSE(first.IsAlive());
    EXPECT_FALSE(second.IsAlive());

    engine::Ref<GroundFish> third = land(4);
    StepFrames(1, kDt);
    Tab(3).btnChoose->Press();
    // The frame lets the destruction asked for by the tab's refresh take effect before the check.
    StepFrames(1, kDt);
    EXPECT_FALSE(third.IsAlive());
    EXPECT_TRUE(dataGame->GetFishOnGround().empty());
}

TEST_F(PopupFishShopTest, ALanguageChangeRebuildsTabsRowsAndTheOffersFishName) {
    Catch(0, 2);
    OpenShop();
    FishShopCoinOfferPopup* offer = SellOne(0);
    ASSERT_NE(offer, nullptr);
    // The sale left one fish 0, and the offer stays open over the shop, so the language changes
    // below must reach both popups while they are showing.
    EXPECT_EQ(offer->rewardInfoTxt->text, "Crucian Carp");  // as the rows name it, not "CrucianCarp"
    engine::Localization::SetCurrentLanguage("Vietnamese");
    EXPECT_EQ(Tab(0).textNameTab->text, "Hạng 10 kg");
    EXPECT_EQ(Tab(4).textNameTab->text, "Hạng 100000 kg");
    EXPECT_EQ(Row(0).textDescription->text, "Cá diếc: 1.2 kg");
    EXPECT_EQ(Shown(Row(0).textAmount.Get()), "Đang có: 1");
    EXPECT_EQ(offer->rewardInfoTxt->text, "Cá diếc");
    engine::Localization::SetCurrentLanguage("English");
    EXPECT_EQ(Tab(0).textNameTab->text, "Tier 10 kg");
    EXPECT_EQ(Row(0).textDescription->text, "Crucian Carp: 1.2 kg");
    EXPECT_EQ(offer->rewardInfoTxt->text, "Crucian Carp");
}

TEST_F(PopupFishShopTest, AStaleCountNeverPaysForAFishNoLongerHeld) {
    Catch(0, 1);
    OpenShop();
    dataGame->RemoveFish(0, 1);  // gone behind the shop's back
    // The row still shows the old count, which is the point of the test: the press gets past the
    // row's own number and has to be stopped by the real inventory.
    ASSERT_EQ(Row(0).amount, 1);
    Row(0).btnCellFish->Press();
    StepFrames(2, kDt);
    EXPECT_EQ(dataCoin->LoadCoin(), 0);
    ASSERT_EQ(toast->shown.size(), 1u);
    EXPECT_EQ(toast->shown[0].first, "No fish to sell");
    // The refused sale also refreshes the row, so the stale 1 becomes 0.
    EXPECT_EQ(Row(0).amount, 0);
    EXPECT_EQ(Offer(), nullptr);
}

// An inventory that refuses to give a fish up: no sale pays for what it kept.
class RefusingGame : public DataGame {
public:
    // Refuses without touching the inventory while refuse is set, and otherwise behaves as the
    // real class does. Counts and prices are still answered normally, so the shop believes that
    // the sale is possible.
    bool RemoveFish(int fishId, int amount) override {
        return refuse ? false : DataGame::RemoveFish(fishId, amount);
    }
    bool RemoveFishAllType(TypeFish typeFish) override {
        return refuse ? false : DataGame::RemoveFishAllType(typeFish);
    }
    bool refuse = true;
};

TEST_F(PopupFishShopTest, ASaleTheInventoryRefusesPaysNothing) {
    dataCoin->AddCoin(100, false);
    Catch(5, 1);  // 27 coins
    Catch(0, 2);
    auto refusing = std::make_shared<RefusingGame>();
    // Registered before the shop opens, so the shop works with the refusing game. The test keeps
    // catching and counting through dataGame and relies on both objects seeing the same inventory.
    ServiceLocator::Register<IDataGame>(refusing);
    OpenShop();
    Row(5).btnCellFish->Press();
    StepFrames(2, kDt);
    EXPECT_EQ(dataCoin->LoadCoin(), 100);
    EXPECT_EQ(dataGame->GetFishCount(5), 1);
    EXPECT_EQ(Offer(), nullptr);
    // A refusal is an error in the log, unlike the toast for having nothing to sell, because the
    // fish was there.
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "The inventory kept fish 5"));

    shop->btnCellAll->Press();
    EXPECT_EQ(dataCoin->LoadCoin(), 100);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "The inventory kept tier 0"));
    ASSERT_TRUE(X2Shown());
    shop->btnCellAllx2->Press();
    // Even a completed ad pays nothing if the tier can't be removed, so removal has to succeed
    // before coins are added.
    FinishRewardedAd();
    EXPECT_EQ(dataCoin->LoadCoin(), 100);
    EXPECT_EQ(dataGame->GetFishCount(0), 2);

    // The same press on the same row now succeeds and brings 100 + 27 = 127, which shows that the
    // earlier refusals left the row usable.
    refusing->refuse = false;
    Row(5).btnCellFish->Press();
    EXPECT_EQ(dataCoin->LoadCoin(), 127);
    EXPECT_EQ(dataGame->GetFishCount(5), 0);
}

// A fish whose price is not above 0 (an inventory entry saved at a negative price, or a record the database
// set to no price) never takes coins: its row refuses the sale, and the tier's value leaves it out.
TEST_F(PopupFishShopTest, AFishWithoutAPriceNeverTakesCoins) {
    dataCoin->AddCoin(100, false);
    const DataFishConfig* record = dataFish->GetFishConfig(0);
    ASSERT_NE(record, nullptr);
    // Saved at -50 each, two of these would take 100 coins, exactly the balance set above, if the
    // saved price were simply added up.
    dataGame->AddCaughtFish(0, record->typeFish, record->pounds, -50, 2);
    Catch(1, 1);
    // Writes through the database's own record, so the row and the saved entry both lack a price
    // above 0. It has to happen before the shop reads its prices.
    const_cast<DataFishConfig*>(record)->UnitPrice = 0;
    OpenShop();
    // Only fish 1 counts; fish 0 contributes nothing, not a negative amount.
    EXPECT_EQ(Value(), std::to_string(dataFish->GetFishConfig(1)->UnitPrice));
    Row(0).btnCellFish->Press();
    StepFrames(2, kDt);
    EXPECT_EQ(dataCoin->LoadCoin(), 100);
    EXPECT_EQ(dataGame->GetFishCount(0), 2);
    EXPECT_EQ(Offer(), nullptr);

    shop->btnCellAll->Press();
    // Selling the whole tier pays for the priced fish and leaves the others out of the sum, so the
    // balance can't drop.
    EXPECT_EQ(dataCoin->LoadCoin(), 100 + dataFish->GetFishConfig(1)->UnitPrice);
}

// A fish database that cannot list one tier.
class MissingTierFish : public IDataFish {
public:
    // Wraps the real service by reference and forwards to it, so that service must outlive this
    // object.
    explicit MissingTierFish(IDataFish& real) : real_(real) {}
    // Reports success at once, because the fixture has already loaded the real database.
    engine::Task<bool> LoadDatabaseIfNeeded() override { co_return true; }
    const DataFishConfig* GetFishConfig(int idFish) override { return real_.GetFishConfig(idFish); }
    std::vector<const DataFishConfig*> GetFishConfigList(TypeFish typeFish) override {
        // Fails for a single tier, so the same test can see the failure and then the recovery on
        // another tab.
        if (typeFish == TypeFish::OneThousand) throw std::out_of_range("no list");
        return real_.GetFishConfigList(typeFish);
    }
    engine::AsyncOperation<engine::Ref<engine::GameObject>> LoadFish(int idFish) override {
        return real_.LoadFish(idFish);
    }
    int GetCountFish() override { return real_.GetCountFish(); }

private:
    IDataFish& real_;
};

TEST_F(PopupFishShopTest, ATierTheDatabaseCannotListShowsNoRowsAndIsLogged) {
    auto broken = std::make_shared<MissingTierFish>(*dataFish);
    ServiceLocator::Register<IDataFish>(broken);
    OpenShop();
    Tab(2).btnChoose->Press();
    EXPECT_TRUE(shop->uiRenderPopupFishShop->dic.empty());
    // The ten rows of tier 0 have moved to the idle list and aren't lost. Going back to tier 0
    // below puts ten rows to use again.
    EXPECT_EQ(shop->uiRenderPopupFishShop->elementUiRenderPopupFishShops.size(), 10u);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "no list for tier 2"));
    Tab(0).btnChoose->Press();
    EXPECT_EQ(shop->uiRenderPopupFishShop->dic.size(), 10u);
}

TEST_F(PopupFishShopTest, WithoutTheGameStateTheShopOpensEmptyAndLogs) {
    // Done after the fixture has registered its services and before the shop opens, so both
    // opening and selling have to cope without the game state.
    ServiceLocator::Unregister<IDataGame>();
    OpenShop();
    EXPECT_TRUE(shop->isShow);
    EXPECT_EQ(Value(), "0");
    EXPECT_FALSE(X2Shown());
    // The press must end in a logged error and an unchanged balance, without a crash.
    shop->btnCellAll->Press();
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "No IDataGame"));
    EXPECT_EQ(dataCoin->LoadCoin(), 0);
}

}  // namespace
