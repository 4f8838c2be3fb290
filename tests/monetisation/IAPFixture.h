/*
 * Builds a small purchase environment in which global services, the popup system and a fake store
 * run against state owned by one test. The constructor clears the process-wide registries,
 * publishes its own members through them, then builds the popup canvas and steps frames until the
 * preload is over. A test starts the manager, opens the offer, makes the fake store answer and
 * reads the outcome through the small query helpers. Nothing advances unless frames are stepped.
 * The destructor takes the world down first, then clears the globals before the members they point
 * to are destroyed.
 */
#pragma once
// Shared by the purchase tests: the real game-state service over the memory store, the game's terms, the
// popup service with the remove-ads offer and the notice registered as the loading scene registers them,
// the fake store as the purchasing service and one IAPManager that has started.
#include <memory>
#include <string>
#include <vector>

#include "FakeStore.h"
#include "MonetisationFixture.h"
#include "data/Services/DataGame.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Templates.h"
#include "engine/core/GameObject.h"
#include "engine/l10n/Localization.h"
#include "engine/store/MemoryStore.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "framework/EventBus/EventBus.h"
#include "framework/EventBus/GameEvent.h"
#include "framework/Popup/DataPopup.h"
#include "framework/Popup/PlainPopupTemplate.h"
#include "framework/Popup/PopupManager.h"
#include "framework/Services/ServiceLocator.h"
#include "monetisation/Ads/AdsManager.h"
#include "monetisation/IAP/IAPManager.h"
#include "monetisation/IAP/KeysPackageIAP.h"
#include "monetisation/IAP/RemoveAdsPopup.h"
#include "monetisation/IAP/ShowNotification.h"

namespace monet_test {

class IAPFixture : public MonetisationFixture {
protected:
    static constexpr float kDt = 1.0f / 64.0f;

    IAPFixture() {
        ServiceLocator::ClearAll();
        EventBus::ClearAll();
        engine::Templates::Clear();
        engine::Assets::Reset();
        // Members are initialised before the constructor body runs, so the stores and `dataGame`
        // already exist here although they are declared at the bottom of the class.
        engine::KeyValueStore::SetCurrent(&store);
        engine::Localization::Reset();
        engine::Localization::LoadDirectory(engine::Assets::ContentRoot() / "l10n");
        engine::Localization::SetCurrentLanguage("English");
        IPurchasingSdk::SetCurrent(&fakeStore);
        DataGame::IsRemoveAds = false;
        ServiceLocator::Register<IDataGame>(dataGame);

        // The table must be loaded before the templates are registered, because it supplies the
        // address each popup is registered under. A fatal assertion cannot be used in a
        // constructor, hence EXPECT.
        table = engine::Assets::LoadAssetNow<DataPopup>(DataPopup::kAddress);
        EXPECT_NE(table, nullptr);
        engine::Templates::Register(*table->TryGetAddress(TypePopup::PopupRemoveAd),
                                    RemoveAdsPopup::CreateTemplate());
        engine::Templates::Register(*table->TryGetAddress(TypePopup::PopupNotifiacation),
                                    ShowNotification::CreateTemplate());
        RegisterPlainPopupTemplates(*table);
        engine::Canvas* canvas = engine::UiBuilder::CreateCanvas("PopupCanvas", 500);
        engine::RectTransform* root = engine::UiBuilder::CreateRect("PopupRoot", canvas->GetTransform());
        root->StretchToParent();
        {
            engine::World::ConstructionScope scope(world());
            popups = canvas->GetGameObject()->AddComponent<PopupManager>();
            popups->dataPopup = table;
            popups->popupRoot = root;
            popups->canvas = canvas;
        }
        StepFrames(30);  // the preload

        // The listener captures `this`, so it must not outlive the fixture; the destructor's
        // EventBus::ClearAll drops it.
        EventBus::AddListener<GameEvent::OnRemovedAds>(engine::Delegate<void(const GameEvent::OnRemovedAds&)>(
            [this](const GameEvent::OnRemovedAds&) { ++removedAdsEvents; }));
    }
    ~IAPFixture() override {
        // A test may stop scaled time, and that setting is global, so it is put back for the next
        // one.
        engine::Time::SetTimeScale(1);
        // Objects go while the services, event bus and stores they may use during teardown still
        // exist. Clearing those first would leave the objects being destroyed without them.
        world_.reset();
        EventBus::ClearAll();
        ServiceLocator::ClearAll();
        engine::Templates::Clear();
        engine::Localization::Reset();
        engine::KeyValueStore::SetCurrent(nullptr);
        IPurchasingSdk::SetCurrent(nullptr);
        // After a successful initialisation this static points at `fakeStore`, a member of this
        // fixture. Left set, it would dangle and make the next test look initialised.
        IAPManager::m_StoreController = nullptr;
        IAPManager::m_StoreExtensionProvider = nullptr;
        IAPManager::OnRestore.Clear();
        DataGame::IsRemoveAds = false;
    }

    // The manager, started; with `initialise` the store has initialised and sells "remove_ads" at $4.99.
    IAPManager* StartManager(bool initialise = true) {
        manager = engine::GameObject::Create("IAPManager")->AddComponent<IAPManager>();
        StepFrames(1);
        if (initialise) {
            // The product is added before the store reports success, so it is already listed when
            // the manager becomes initialised.
            fakeStore.AddProduct(KeysPackageIAP::remove_ads, 4.99, "USD");
            fakeStore.SucceedInit();
        }
        return manager;
    }

    // Opens the offer through the popup service and lets it start.
    RemoveAdsPopup* OpenOffer() {
        engine::Task<engine::Ref<RemoveAdsPopup>> show =
            popups->ShowAsync<RemoveAdsPopup>(TypePopup::PopupRemoveAd);
        // Stops as soon as the task finishes and gives up after ten frames. The result is read
        // only from a finished task; otherwise `offer` becomes null and the expectation fails.
        for (int i = 0; i < 10 && !show.IsDone(); ++i) StepFrames(1);
        EXPECT_TRUE(show.IsDone());
        offer = show.IsDone() ? show.Result().Get() : nullptr;
        StepFrames(1);
        return offer;
    }

    // The notice instance, once it has been made; null before.
    ShowNotification* Notice() {
        const std::string* address = table->TryGetAddress(TypePopup::PopupNotifiacation);
        return dynamic_cast<ShowNotification*>(popups->CachedInstance(*address));
    }
    // Needs both an active object and `isShow`. It stays true during the fade-out and turns false
    // once the notice hides; with no instance it is false.
    bool NoticeShown() {
        ShowNotification* notice = Notice();
        return notice && notice->GetGameObject()->ActiveSelf() && notice->isShow;
    }
    // Returns the text even when the notice is hidden, so pair it with NoticeShown() to prove that
    // a player would see it.
    std::string NoticeText() {
        ShowNotification* notice = Notice();
        return notice ? notice->text_content->text : "";
    }
    bool OfferShown() { return offer && offer->GetGameObject()->ActiveSelf() && offer->isShow; }
    bool LoadingShown() { return offer && offer->m_LoadIAP->ActiveSelf(); }
    int BannerHides() { return AdsManager::Instance()->bannerHides; }

    // Collects errors from the whole log so far. Warnings are left out, so a test can expect a
    // warning and still require this to be empty.
    std::vector<std::string> ErrorLines() {
        std::vector<std::string> errors;
        for (const engine::LogLine& line : log().Lines())
            if (line.level == engine::LogLevel::Error) errors.push_back(line.text);
        return errors;
    }

    engine::MemoryStore store;
    FakeStore fakeStore;
    std::shared_ptr<DataGame> dataGame = std::make_shared<DataGame>();
    std::shared_ptr<DataPopup> table;
    // These three pointers do not own their objects. A test that destroys one of the objects must
    // also set the pointer to null, since the helpers test only for null.
    PopupManager* popups = nullptr;
    IAPManager* manager = nullptr;
    RemoveAdsPopup* offer = nullptr;
    // A count rather than a flag, so that a repeated grant can be told from a single one.
    int removedAdsEvents = 0;
};

}  // namespace monet_test
