// The remove-ads offer, its button and its price labels.
#include "monetisation/IAP/RemoveAdsPopup.h"

#include <gtest/gtest.h>

#include <string>

#include "IAPFixture.h"
#include "monetisation/IAP/IAPItemUI.h"
#include "monetisation/IAP/RemoveAdsButton.h"
#include "monetisation/RemoteConfig/RemoteConfig.h"

namespace {

class RemoveAdsPopupTest : public monet_test::IAPFixture {
protected:
    // A remove-ads button under the popup root, started.
    engine::GameObject* CreateButton() {
        auto* object =
            engine::UiBuilder::CreateRect("RemoveAdsButton", popups->popupRoot.Get())->GetGameObject();
        engine::Button* button =
            engine::UiBuilder::CreateButton("Btn", object->GetTransform(), "", "", {100, 100});
        // The inner button is assigned before the frame below, so the component finds it when it
        // starts.
        object->AddComponent<RemoveAdsButton>()->removeAdsBtn = button;
        StepFrames(1);
        return object;
    }
    // Looked up anew on each call because a test may replace the popup between cases. It needs an
    // offer that is already set, since the result is dereferenced without a check.
    IAPItemUI& Prices() { return *offer->GetGameObject()->GetComponentInChildren<IAPItemUI>(); }
    std::string Current() { return Prices().txtPriceCurrent->text; }
    std::string Old() { return Prices().txtPriceOld->text; }
};

TEST_F(RemoveAdsPopupTest, EveryOpeningCountsAndTheCloseButtonHides) {
    StartManager();
    OpenOffer();
    ASSERT_TRUE(OfferShown());
    offer->closeBtn->Press();
    // Hiding takes a moment, so the popup is checked after half a second rather than right after
    // the press.
    StepSeconds(0.5);
    EXPECT_FALSE(OfferShown());
    EXPECT_FALSE(popups->HasPopupShow());
    EXPECT_TRUE(fakeStore.purchases.empty());
    OpenOffer();
    EXPECT_TRUE(OfferShown());
    EXPECT_EQ(dataGame->CountShowPopupRemoveAds(), 2);
}

// The entitlement is marked before the button exists, so this covers a button that hides itself on
// starting; the restore test covers one that is already on screen. A refused opening is not
// counted either.
TEST_F(RemoveAdsPopupTest, OnceTheAdsAreRemovedTheOfferNeverOpensAndItsButtonGoes) {
    StartManager();
    dataGame->MarkRemoveAds();
    engine::GameObject* button = CreateButton();
    EXPECT_FALSE(button->ActiveSelf());
    OpenOffer();
    EXPECT_FALSE(OfferShown());
    EXPECT_EQ(dataGame->CountShowPopupRemoveAds(), 0);
    // A buy from a stale press does nothing either.
    offer->removeAdsBtn->Press();
    EXPECT_TRUE(fakeStore.purchases.empty());
}

TEST_F(RemoveAdsPopupTest, TheButtonOpensTheOfferAndGoesWhenARestoreRemovesTheAds) {
    StartManager();
    engine::GameObject* button = CreateButton();
    ASSERT_TRUE(button->ActiveSelf());
    button->GetComponentInChildren<engine::Button>()->Press();
    StepFrames(3);
    const std::string* address = table->TryGetAddress(TypePopup::PopupRemoveAd);
    // This test opens the offer through the button, not through OpenOffer, so the fixture's offer
    // pointer is set by hand from the popup cached under the same address.
    offer = dynamic_cast<RemoveAdsPopup*>(popups->CachedInstance(*address));
    EXPECT_TRUE(OfferShown());

    // The receipt is placed straight into the fake store, as if bought earlier. The restore event
    // then hides the button at once, with no frame in between.
    fakeStore.products["remove_ads"].hasReceipt = true;
    IAPManager::OnRestore.Invoke();
    EXPECT_FALSE(button->ActiveSelf());
}

TEST_F(RemoveAdsPopupTest, PriceLabelsFollowTheStoreCurrency) {
    struct Case {
        double price;
        const char* currency;
        float remoteOld;
        const char* current;
        const char* old;
    };
    // Both the currency and the remote value decide the old price. VND ignores 9.99 and doubles
    // 49000 to 98.000, but takes 199000 as it stands; CHF 4.99 doubles to 9.98, rounds to 10 and
    // is written with the neutral ¤ sign.
    const Case cases[] = {
        {4.99, "USD", 9.99f, "$4.99", "$9.99"},
        {49000, "VND", 9.99f, "49.000\u00A0₫", "98.000\u00A0₫"},
        {4.99, "EUR", 9.99f, "4,99\u00A0€", "10,00\u00A0€"},
        {49000, "VND", 199000, "49.000\u00A0₫", "199.000\u00A0₫"},
        {2.49, "USD", 1200, "$2.49", "$4.99"},
        {300, "JPY", 9.99f, "¥300", "¥600"},
        {131000, "INR", 9.99f, "₹1,31,000.00", "₹2,62,000.00"},
        {4.99, "CHF", 9.99f, "¤4.99", "¤10.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.currency) + " " + c.current);
        // These handles are static and would carry the previous case's product and price into this
        // one.
        IAPManager::m_StoreController = nullptr;
        IAPManager::m_StoreExtensionProvider = nullptr;
        engine::Templates::Register(*table->TryGetAddress(TypePopup::PopupRemoveAd),
                                    RemoveAdsPopup::CreateTemplate());
        // The price labels are filled once, when a popup starts, so the cached instance must go;
        // reopening it would show the previous case's texts.
        popups->ReleaseAll();
        StepFrames(2);
        // Set before the offer opens, because the labels read it while they are being filled.
        RemoteConfig::origin_price_localize_remove_ads = c.remoteOld;
        if (!manager) StartManager(false);
        fakeStore.AddProduct(KeysPackageIAP::remove_ads, c.price, c.currency);
        fakeStore.SucceedInit();
        OpenOffer();
        EXPECT_EQ(Current(), c.current);
        EXPECT_EQ(Old(), c.old);
    }
}

// The second opening reuses the same popup, whose labels already had their one chance to fill
// while the store was unavailable. The VND product that arrives in between must therefore leave
// both texts as designed.
TEST_F(RemoveAdsPopupTest, LabelsFilledAtStartKeepTheirDesignTextsWhenTheStoreComesLater) {
    StartManager(false);
    OpenOffer();
    const std::string designCurrent = Current();
    const std::string designOld = Old();
    EXPECT_FALSE(designCurrent.empty());
    fakeStore.AddProduct(KeysPackageIAP::remove_ads, 49000, "VND");
    fakeStore.SucceedInit();
    offer->closeBtn->Press();
    StepSeconds(0.5);
    OpenOffer();
    EXPECT_EQ(Current(), designCurrent);
    EXPECT_EQ(Old(), designOld);
}

}  // namespace
