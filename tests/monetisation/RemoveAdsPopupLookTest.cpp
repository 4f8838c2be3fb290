// Draws the remove-ads offer with store prices and the purchase notice on the software renderer, in both
// languages, and checks that every text drawn shows whole. The pictures land in FISHING_LOOK_DIR when it
// is set.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "IAPFixture.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/SortingLayers.h"
#include "support/LookCamera.h"

namespace {

class RemoveAdsPopupLookTest : public monet_test::IAPFixture {
protected:
    // Draws a frame into `name` and checks that no text under `root` lost a character.
    void Shoot(const std::string& name, engine::GameObject* root, int minTexts) {
        StepFrames(1);
        camera.Shoot(name);
        EXPECT_GE(testing_support::LookCamera::ExpectTextsUncut(root, name), minTexts) << name;
    }

    testing_support::LookCamera camera{
        world(), {.backdrop = false, .clearColour = engine::Color{0.18f, 0.66f, 0.88f, 1}}};
};

TEST_F(RemoveAdsPopupLookTest, TheOfferWithItsPricesAndTheNoticeInBothLanguages) {
    struct Shot {
        const char* language;
        const char* suffix;
        double price;
        const char* currency;
    };
    const Shot shotsToTake[] = {{"English", "en", 4.99, "USD"}, {"Vietnamese", "vi", 49000, "VND"}};
    for (const Shot& shot : shotsToTake) {
        SCOPED_TRACE(shot.language);
        IAPManager::m_StoreController = nullptr;
        IAPManager::m_StoreExtensionProvider = nullptr;
        popups->ReleaseAll();
        StepFrames(2);
        engine::Localization::SetCurrentLanguage(shot.language);
        if (!manager) StartManager(false);
        fakeStore.AddProduct(KeysPackageIAP::remove_ads, shot.price, shot.currency);
        fakeStore.SucceedInit();
        OpenOffer();
        StepSeconds(0.5, 0.125f);
        Shoot(std::string("remove-ads-") + shot.suffix, offer->GetGameObject(), 5);

        offer->removeAdsBtn->Press();
        StepFrames(2);
        Shoot(std::string("remove-ads-busy-") + shot.suffix, offer->GetGameObject(), 5);
        fakeStore.Sell();
        StepSeconds(1, 0.125f);
        Shoot(std::string("remove-ads-notice-") + shot.suffix, Notice()->GetGameObject(), 1);
        StepSeconds(4, 0.125f);
        DataGame::IsRemoveAds = false;
    }
    for (const std::string& line : ErrorLines()) ADD_FAILURE() << line;
}

}  // namespace
