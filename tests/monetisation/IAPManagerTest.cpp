// The store side of the remove-ads purchase, driven through the offer popup and a fake store: start-up,
// the purchase and its failures, a delivery with no purchase, the restore and the notices.
#include "monetisation/IAP/IAPManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "IAPFixture.h"
#include "engine/platform/Application.h"
#include "engine/render/SortingLayers.h"
#include "monetisation/IAP/PurchasingSdkStandIn.h"
#include "monetisation/IAP/RemoveAdsButton.h"

namespace {

using monet_test::FakeStore;

class IAPManagerTest : public monet_test::IAPFixture {};

TEST_F(IAPManagerTest, StartsTheServicesAndTheStoreForTheOneNonConsumable) {
    // Starting without the store's answer exposes the interval in which the store has been asked
    // but IsInitialized() is still false.
    StartManager(false);
    EXPECT_EQ(fakeStore.servicesEnvironments, std::vector<std::string>{"production"});
    ASSERT_EQ(fakeStore.configurations.size(), 1u);
    ASSERT_EQ(fakeStore.configurations[0].products.size(), 1u);
    EXPECT_EQ(fakeStore.configurations[0].products[0].id, "remove_ads");
    EXPECT_EQ(fakeStore.configurations[0].products[0].type, ProductType::NonConsumable);
    EXPECT_EQ(IAPManager::instance.Get(), manager);
    EXPECT_EQ(manager->popupSerive, popups);
    EXPECT_FALSE(IAPManager::IsInitialized());

    fakeStore.SucceedInit();
    EXPECT_TRUE(IAPManager::IsInitialized());
    // The controller is the fake store itself, so products changed on the fake later are seen by
    // the manager at once.
    EXPECT_EQ(IAPManager::m_StoreController, &fakeStore);

    // A later copy goes, after starting the services once more; the store is not asked again.
    auto* copy = engine::GameObject::Create("IAPManager (copy)")->AddComponent<IAPManager>();
    // The Ref turns false when its object is destroyed, which makes the check possible; the raw
    // `copy` pointer would dangle by then.
    const engine::Ref<IAPManager> copyRef(copy);
    StepFrames(2);
    EXPECT_FALSE(copyRef);
    EXPECT_EQ(IAPManager::instance.Get(), manager);
    EXPECT_EQ(fakeStore.servicesEnvironments.size(), 2u);
    EXPECT_EQ(fakeStore.configurations.size(), 1u);
    EXPECT_TRUE(ErrorLines().empty());
}

TEST_F(IAPManagerTest, ServicesThatCannotStartAreLoggedAndTheStoreStillStarts) {
    fakeStore.servicesThrow = "services offline";
    StartManager(false);
    // The logged line is the thrown text with a full stop added. The failure is absorbed, so the
    // store configuration is still sent once.
    EXPECT_EQ(ErrorLines(), std::vector<std::string>{"services offline."});
    EXPECT_EQ(fakeStore.configurations.size(), 1u);
}

TEST_F(IAPManagerTest, APurchaseStoresTheEntitlementTurnsAdsOffAndReportsIt) {
    StartManager();
    auto* buttonObject =
        engine::UiBuilder::CreateRect("RemoveAdsButton", popups->popupRoot.Get())->GetGameObject();
    engine::Button* button =
        engine::UiBuilder::CreateButton("Btn", buttonObject->GetTransform(), "", "", {100, 100});
    // This button stands for one elsewhere in the interface: it is not part of the offer, and must
    // disappear when the entitlement is granted.
    buttonObject->AddComponent<RemoveAdsButton>()->removeAdsBtn = button;
    StepFrames(1);
    OpenOffer();
    ASSERT_TRUE(OfferShown());
    EXPECT_EQ(dataGame->CountShowPopupRemoveAds(), 1);

    offer->removeAdsBtn->Press();
    EXPECT_TRUE(LoadingShown());
    EXPECT_EQ(fakeStore.purchases, std::vector<std::string>{"remove_ads"});
    // Pressing only sends the request. The entitlement waits for the store's delivery, so a
    // purchase that is never answered grants nothing.
    EXPECT_FALSE(DataGame::IsRemoveAds);

    engine::Time::SetTimeScale(0);  // the notice runs on real time
    // No frame is stepped between this call and the attribution checks: the grant, the save, the
    // event, the closing offer and the report all happen inside the store's callback.
    EXPECT_EQ(fakeStore.Sell(), PurchaseProcessingResult::Complete);
    EXPECT_TRUE(DataGame::IsRemoveAds);
    EXPECT_EQ(store.GetInt("RemoveAds", 0), 1);
    EXPECT_EQ(BannerHides(), 1);
    EXPECT_EQ(removedAdsEvents, 1);
    EXPECT_FALSE(LoadingShown());
    EXPECT_FALSE(offer->isShow);
    EXPECT_FALSE(buttonObject->ActiveSelf());

    ASSERT_EQ(attribution.events.size(), 1u);
    EXPECT_EQ(attribution.events[0].name, "af_purchase");
    // Every value is sent as a string. Price and currency come from the product that StartManager
    // added, 4.99 and USD.
    const std::map<std::string, std::string> values{{"af_revenue", "4.99"},
                                                    {"af_currency", "USD"},
                                                    {"af_content_id", "remove_ads"},
                                                    {"af_content_type", "NonConsumable"},
                                                    {"af_quantity", "1"}};
    EXPECT_EQ(attribution.events[0].values, values);

    // Fades in over 0.5 s, stays 3 s, fades out over 0.5 s, then hides.
    StepFrames(2, 0.125f);
    ASSERT_TRUE(NoticeShown());
    EXPECT_EQ(NoticeText(), "You have purchased successfully");
    engine::CanvasGroup* group = Notice()->canvasGroupContent.Get();
    ASSERT_NE(group, nullptr);
    EXPECT_FLOAT_EQ(group->alpha, 0.5f);
    StepSeconds(0.25, 0.125f);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
    StepSeconds(3, 0.125f);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
    StepSeconds(0.25, 0.125f);
    EXPECT_FLOAT_EQ(group->alpha, 0.5f);
    EXPECT_TRUE(NoticeShown());
    StepSeconds(0.25, 0.125f);
    EXPECT_FALSE(NoticeShown());
    // Both popups must be gone by now: the offer closed at the delivery and the notice has just
    // hidden.
    EXPECT_FALSE(popups->HasPopupShow());
    EXPECT_TRUE(ErrorLines().empty());
}

// All cases run in one fixture, with one manager and one offer, so each round first resets the
// store state left by the round before.
TEST_F(IAPManagerTest, AFailedPurchaseHidesTheOverlayAndShowsTheFailureNotice) {
    struct Case {
        const char* name;
        bool initialised;
        bool hasProduct;
        bool available;
        std::function<void(FakeStore&)> answer;  // the store's answer, when the purchase starts
        // Whether the request reaches the store. The first three cases are refused beforehand, so
        // they have no answer to wait for.
        bool started;
    };
    const std::vector<Case> cases = {
        {"store still initialising", false, true, true, nullptr, false},
        {"product unknown to the store", true, false, true, nullptr, false},
        {"product not available", true, true, false, nullptr, false},
        {"payment declined", true, true, true, [](FakeStore& s) { s.Fail(); }, true},
        {"cancelled by the player", true, true, true, [](FakeStore& s) { s.Cancel(); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing the statics makes the running manager uninitialised again without creating a
        // second one, which would be removed as a copy.
        IAPManager::m_StoreController = nullptr;
        IAPManager::m_StoreExtensionProvider = nullptr;
        // Without this, the product from the first case would still be listed in the case that
        // needs an unknown product.
        fakeStore.products.clear();
        fakeStore.purchases.clear();
        // Started without initialisation, so that each case decides for itself whether the store
        // succeeds.
        if (!manager) StartManager(false);
        if (c.hasProduct) fakeStore.AddProduct(KeysPackageIAP::remove_ads, 4.99, "USD", c.available);
        if (c.initialised) fakeStore.SucceedInit();
        // The first line creates the offer; the second reopens it only if a round has left it
        // closed. A failed purchase keeps it open, so the same popup normally serves all cases.
        if (!offer) OpenOffer();
        if (!offer->isShow) OpenOffer();

        offer->removeAdsBtn->Press();
        // The list was emptied at the top of the round, so the count covers this press alone: 0
        // when refused early, 1 when the store was asked.
        EXPECT_EQ(fakeStore.purchases.size(), c.started ? 1u : 0u);
        if (c.answer) {
            // The overlay is checked only while an answer is pending. In the refused cases the
            // failure has no store answer to wait for.
            EXPECT_TRUE(LoadingShown());
            c.answer(fakeStore);
        }
        StepFrames(2);
        EXPECT_FALSE(LoadingShown());
        // Unlike a success, a failure leaves the offer open, so the player can try again.
        EXPECT_TRUE(OfferShown());
        EXPECT_TRUE(NoticeShown());
        EXPECT_EQ(NoticeText(), "Purchase failed. Please try again");
        EXPECT_FALSE(DataGame::IsRemoveAds);
        EXPECT_EQ(removedAdsEvents, 0);
        EXPECT_TRUE(attribution.events.empty());
    }
    EXPECT_TRUE(ErrorLines().empty());
}

// The manager is called directly, without the offer, so the two counters show exactly which
// callback ran. Both are cumulative across the steps below.
TEST_F(IAPManagerTest, EachStoreAnswerRunsItsOwnCallbackAndForgetsTheOther) {
    StartManager();
    int successes = 0;
    int failures = 0;
    const engine::Action success([&successes] { ++successes; });
    const engine::Action failure([&failures] { ++failures; });

    // A delivery with no purchase in progress is completed and grants the product, quietly.
    EXPECT_EQ(fakeStore.Sell("remove_ads"), PurchaseProcessingResult::Complete);
    EXPECT_TRUE(DataGame::IsRemoveAds);
    StepFrames(2);
    // The grant happens without a notice or a purchase report, because those belong to a purchase
    // that the game asked for.
    EXPECT_FALSE(NoticeShown());
    EXPECT_TRUE(attribution.events.empty());

    // Sold, then a stray failure: the failure callback was forgotten.
    manager->BuyProductID("remove_ads", success, failure);
    fakeStore.Sell();
    // The sale has already settled the purchase. If the failure callback were still held,
    // `failures` would become 1 here.
    fakeStore.Fail();
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(failures, 0);

    // Failed, then a stray delivery: the success callback was forgotten, the delivery is still completed.
    manager->BuyProductID("remove_ads", success, failure);
    fakeStore.Fail();
    EXPECT_EQ(fakeStore.Sell(), PurchaseProcessingResult::Complete);
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(failures, 1);
    // Of the three deliveries so far, only the one that answered a pending purchase was reported.
    EXPECT_EQ(attribution.events.size(), 1u);

    // A delivery of a product the store no longer lists sends no event, and still shows the notice.
    manager->BuyProductID("remove_ads", success, failure);
    // Default arguments carry no product. ProcessPurchase must cope with that: the success
    // callback still runs, taking `successes` to 2, but there is nothing to report, so the event
    // count stays at 1.
    PurchaseEventArgs none;
    EXPECT_EQ(manager->ProcessPurchase(none), PurchaseProcessingResult::Complete);
    EXPECT_EQ(successes, 2);
    EXPECT_EQ(attribution.events.size(), 1u);
    StepFrames(2);
    EXPECT_EQ(NoticeText(), "You have purchased successfully");
}

// A purchase's success step runs for that purchase alone: a later delivery that the game did not ask for
// is completed but reports no second purchase and shows no second notice.
TEST_F(IAPManagerTest, TheSuccessCallbackRunsOnceAndALaterUnaskedDeliveryReportsNoSecondPurchase) {
    StartManager();
    int successes = 0;
    manager->BuyProductID("remove_ads", engine::Action([&successes] { ++successes; }), engine::Action([] {}));
    EXPECT_EQ(fakeStore.Sell(), PurchaseProcessingResult::Complete);
    EXPECT_EQ(successes, 1);
    StepFrames(2, 0.125f);
    EXPECT_TRUE(NoticeShown());
    StepSeconds(5, 0.125f);  // the notice fades out and hides
    // Fatal on purpose: if the first notice were still up, the later check for no second notice
    // would prove nothing. By now 5.25 s have passed, more than the 4 s a notice lasts.
    ASSERT_FALSE(NoticeShown());

    EXPECT_EQ(fakeStore.Sell("remove_ads"), PurchaseProcessingResult::Complete);
    StepFrames(2, 0.125f);
    EXPECT_EQ(successes, 1);
    // The size is asserted first because the next line indexes the list.
    ASSERT_EQ(attribution.events.size(), 1u);
    EXPECT_EQ(attribution.events[0].name, "af_purchase");
    EXPECT_FALSE(NoticeShown());
    EXPECT_TRUE(DataGame::IsRemoveAds);
    EXPECT_TRUE(ErrorLines().empty());
}

// Deliveries that no success step of this run waits for: each must grant the entitlement.
struct DeliveryCase {
    // Also becomes the suffix of the generated test's name, so it must be unique and hold only
    // letters, digits or underscores.
    const char* name;
    bool buyThenLoseThePopup;  // the offer asked, then went before the store answered
    bool gameStateRegistered;  // false: the store answers before start-up has registered the game state
};

// Adds GetParam() to the purchase fixture. Deriving from IAPManagerTest shares its set-up but does
// not run its tests again.
class IAPDeliveryTest : public IAPManagerTest, public ::testing::WithParamInterface<DeliveryCase> {};

TEST_P(IAPDeliveryTest, EveryDeliveryOfRemoveAdsGrantsTheEntitlement) {
    const DeliveryCase& c = GetParam();
    StartManager();
    if (c.buyThenLoseThePopup) {
        OpenOffer();
        offer->removeAdsBtn->Press();
        ASSERT_EQ(fakeStore.purchases.size(), 1u);
        // The popup that started the purchase is released while the request is pending, so the
        // grant cannot depend on the popup's own success step.
        popups->ReleaseAll();
        StepFrames(2);
        offer = nullptr;  // released with the popup cache
    }
    // The fixture still owns `dataGame`, but a lookup through the locator now finds nothing. The
    // grant must reach the flag and the saved value without the service.
    if (!c.gameStateRegistered) ServiceLocator::Unregister<IDataGame>();

    EXPECT_EQ(fakeStore.Sell("remove_ads"), PurchaseProcessingResult::Complete);
    EXPECT_TRUE(DataGame::IsRemoveAds);
    EXPECT_EQ(store.GetInt("RemoveAds", 0), 1);
    EXPECT_EQ(removedAdsEvents, 1);
    EXPECT_EQ(BannerHides(), 1);
    // Start-up's check reads it back.
    DataGame::IsRemoveAds = false;
    // A fresh DataGame, with the static flag cleared just before, can only get the entitlement
    // from the key-value store. This proves that it was saved and not merely held in memory.
    DataGame().CheckRemoveAds();
    EXPECT_TRUE(DataGame::IsRemoveAds);

    // A second delivery changes nothing more.
    fakeStore.Sell("remove_ads");
    // The count stays at 1 because a delivery of something already owned raises no event. A
    // restore behaves differently and raises it each time.
    EXPECT_EQ(removedAdsEvents, 1);
    EXPECT_TRUE(ErrorLines().empty());
}

// The cases cover a delivery nobody asked for, one whose popup has gone, and one that arrives
// before the game state is registered.
INSTANTIATE_TEST_SUITE_P(Deliveries, IAPDeliveryTest,
                         ::testing::Values(DeliveryCase{"unasked", false, true},
                                           DeliveryCase{"popupGone", true, true},
                                           DeliveryCase{"beforeStartUp", false, false}),
                         [](const ::testing::TestParamInfo<DeliveryCase>& p) { return p.param.name; });

// With no manager left the store's answer still grants the product.
TEST_F(IAPManagerTest, ADeliveryAfterTheManagerWentStillGrantsTheProduct) {
    StartManager();
    engine::Destroy(manager->GetGameObject());
    // A frame is stepped so that the destruction takes effect before the store answers; the
    // fixture's pointer is then cleared because its object is gone.
    StepFrames(1);
    manager = nullptr;
    fakeStore.Sell("remove_ads");
    EXPECT_TRUE(DataGame::IsRemoveAds);
    EXPECT_EQ(store.GetInt("RemoveAds", 0), 1);
    EXPECT_EQ(removedAdsEvents, 1);
}

TEST_F(IAPManagerTest, RestoreGrantsFromAReceiptEachTimeAndReportsNoReceipt) {
    // Not initialised: nothing at all.
    StartManager(false);
    // Before initialisation a restore is silent: it does not even show the failure notice, so
    // pressing too early looks like no action.
    IAPManager::OnRestore.Invoke();
    StepFrames(2);
    EXPECT_FALSE(NoticeShown());
    EXPECT_EQ(BannerHides(), 0);

    // The reference stays bound to the store's own product, so setting `hasReceipt` further down
    // changes what the manager sees without another initialisation.
    Product& product = fakeStore.AddProduct(KeysPackageIAP::remove_ads, 4.99, "USD");
    fakeStore.SucceedInit();
    IAPManager::OnRestore.Invoke();
    StepFrames(2);
    EXPECT_TRUE(NoticeShown());
    // The product is listed but has no receipt, which counts as a failed restore and leaves the
    // entitlement alone.
    EXPECT_EQ(NoticeText(), "Restore Failed");
    EXPECT_FALSE(DataGame::IsRemoveAds);

    product.hasReceipt = true;
    // The second round starts with the entitlement already granted. The event and banner counts
    // still go from 1 to 2, so a restore repeats the grant's effects.
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        IAPManager::OnRestore.Invoke();
        StepFrames(2);
        EXPECT_EQ(NoticeText(), "Restore Successful");
        EXPECT_TRUE(DataGame::IsRemoveAds);
        EXPECT_EQ(store.GetInt("RemoveAds", 0), 1);
        EXPECT_EQ(removedAdsEvents, round);
        EXPECT_EQ(BannerHides(), round);
    }
    // A restore is not a sale, so it must not reach the purchase report.
    EXPECT_TRUE(attribution.events.empty());

    // The hook reaches the manager only while it is enabled.
    manager->GetGameObject()->SetActive(false);
    IAPManager::OnRestore.Invoke();
    // The count stays at 2 from the loop: a disabled manager no longer answers the static hook,
    // and invoking it then does nothing.
    EXPECT_EQ(removedAdsEvents, 2);
    EXPECT_TRUE(ErrorLines().empty());
}

TEST_F(IAPManagerTest, ARestoreWithoutTheGameStateServiceIsLoggedAndEnds) {
    StartManager();
    // With a receipt present, the restore would succeed but for the service removed on the next
    // line.
    fakeStore.products["remove_ads"].hasReceipt = true;
    ServiceLocator::Unregister<IDataGame>();
    IAPManager::OnRestore.Invoke();
    // The exception is caught and logged inside the manager, so Invoke returns normally. A store
    // delivery, by contrast, still grants without this service.
    ASSERT_EQ(ErrorLines().size(), 1u);
    EXPECT_NE(ErrorLines()[0].find("IAPManager: the restore check failed: Service not registered"),
              std::string::npos);
    EXPECT_EQ(removedAdsEvents, 0);
}

TEST_F(IAPManagerTest, TheNoticeIsTranslatedAndANewOneRestartsTheFade) {
    StartManager();
    engine::Localization::SetCurrentLanguage("Vietnamese");
    // Forget lets the notice run without awaiting its task; the frames stepped below drive it.
    engine::Forget(manager->ShowIAPNotification(true));
    StepFrames(2);
    EXPECT_EQ(NoticeText(), "Bạn đã mua thành công");

    StepSeconds(3, 0.125f);  // into the hold
    engine::Forget(manager->ShowRestoreNotification(false));
    // One step into the new notice its fade-in is at 0.125 / 0.5 = 0.25, so an alpha below 1 shows
    // that the fade started over instead of continuing the hold.
    StepFrames(1, 0.125f);
    EXPECT_EQ(NoticeText(), "Khôi phục thất bại");
    EXPECT_LT(Notice()->canvasGroupContent->alpha, 1.0f);
    // The second notice is now 3.625 s old, inside its fade-out between 3.5 s and 4 s. The first
    // would have ended long before, so its end must have been cancelled. Another 0.75 s passes the
    // 4 s mark.
    StepSeconds(3.5, 0.125f);
    EXPECT_TRUE(NoticeShown());  // the first fade's end no longer hides it
    StepSeconds(0.75, 0.125f);
    EXPECT_FALSE(NoticeShown());

    ShowNotification* notice = Notice();
    notice->Show(true);
    // Replaces the text at once, with no frame stepped, and in the language currently set.
    notice->Ads_fail();
    EXPECT_EQ(notice->text_content->text, "Quảng cáo chưa sẵn sàng");
}

// In the lobby no HUD has declared the main camera's layer: the notice declares it and draws on it.
TEST_F(IAPManagerTest, TheNoticeDrawsOnTheCameraLayerWhereNothingElseDeclaredIt) {
    // The reset follows the fixture's preload, so any layer declared during it is forgotten. If
    // the layer exists at the end, it was declared after this line.
    engine::SortingLayers::Reset();
    StartManager();
    engine::Forget(manager->ShowIAPNotification(true));
    StepFrames(2);
    ASSERT_TRUE(NoticeShown());
    EXPECT_TRUE(engine::SortingLayers::Has(ShowNotification::kSortingLayer));
    EXPECT_EQ(Notice()->canvas->sortingLayerName, ShowNotification::kSortingLayer);
    // The whole log is searched, so drawing on the layer before declaring it would also be caught,
    // even though the final state looks right.
    for (const engine::LogLine& line : log().Lines())
        EXPECT_EQ(line.text.find("Unknown sorting layer"), std::string::npos) << line.text;
}

TEST_F(IAPManagerTest, WithoutAStoreInTheBuildABuyFailsAndARestoreDoesNothing) {
    // Must come before the manager starts, since it replaces the fake store the fixture installed
    // with no store at all.
    IPurchasingSdk::SetCurrent(nullptr);
    StartManager(false);
    StepFrames(2);
    EXPECT_FALSE(IAPManager::IsInitialized());
    OpenOffer();
    // With no store to ask, the failure comes back without any answer, so the overlay must not be
    // left covering the offer.
    offer->removeAdsBtn->Press();
    StepFrames(2);
    EXPECT_FALSE(LoadingShown());
    EXPECT_EQ(NoticeText(), "Purchase failed. Please try again");
    EXPECT_TRUE(NoticeShown());
    IAPManager::OnRestore.Invoke();
    EXPECT_FALSE(DataGame::IsRemoveAds);
    EXPECT_TRUE(ErrorLines().empty());
    bool warned = false;
    // One matching warning anywhere in the log is enough. The missing store is reported as a
    // warning, which is why ErrorLines() stays empty.
    for (const engine::LogLine& line : log().Lines())
        warned |= line.level == engine::LogLevel::Warning &&
                  line.text.find("PurchasingUnavailable") != std::string::npos;
    EXPECT_TRUE(warned);
}

TEST_F(IAPManagerTest, ThePriceTextNeedsANetworkAndAnInitialisedStore) {
    // Called before any manager exists: the method is static and returns the caller's fallback
    // text while the store is not initialised.
    EXPECT_EQ(IAPManager::GetPriceCountry("remove_ads", "$1.99"), "$1.99");
    StartManager();
    // Set after initialisation, so the next check also shows that the price is read from the store
    // on each call, not remembered from start-up.
    fakeStore.products["remove_ads"].metadata->localizedPriceString = "$4.99";
    EXPECT_EQ(IAPManager::GetPriceCountry("remove_ads", "$1.99"), "$4.99");
    // An unknown product gets the fallback even when the store is ready.
    EXPECT_EQ(IAPManager::GetPriceCountry("other", "$1.99"), "$1.99");
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    // Without a network the fallback wins, although the store is still initialised and knows the
    // price.
    EXPECT_EQ(IAPManager::GetPriceCountry("remove_ads", "$1.99"), "$1.99");
    // Reachability is global and IAPFixture's destructor does not reset it, so it is restored here
    // for the tests that follow.
    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
}

}  // namespace
