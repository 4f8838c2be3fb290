#include <memory>

#include "engine/assets/Assets.h"
#include "engine/assets/Templates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "framework/LoadScene/LoadingInitialGame.h"
#include "framework/Popup/DataPopup.h"
#include "framework/Popup/PlainPopupTemplate.h"
#include "framework/Popup/PopupManager.h"
#include "framework/Scene/ISceneAds.h"
#include "framework/Scene/SceneService.h"
#include "framework/Scene/TransitionManager.h"
#include "framework/Services/ServiceLocator.h"
#include "framework/Sound/AudioDatabase.h"
#include "framework/Sound/SoundService.h"
#include "framework/Toast/ToastService.h"
#include "monetisation/Ads/AdmobAdsManager.h"
#include "monetisation/Ads/AdsManager.h"
#include "monetisation/Ads/MaxAdsManager.h"
#include "monetisation/Ads/SceneAds.h"
#include "monetisation/Consent/UMPManager.h"
#include "monetisation/IAP/IAPManager.h"
#include "monetisation/IAP/RemoveAdsPopup.h"
#include "monetisation/IAP/ShowNotification.h"
#include "monetisation/NativeAds/TirvaneNativeAdsManager.h"
#include "monetisation/Pacing/MonetService.h"
#include "monetisation/RemoteConfig/FirebaseManager.h"
#include "monetisation/Sdk/SdkTestMode.h"
#include "scenes/SceneBuilders.h"
#include "scenes/ServicesBootstrap.h"
#include "ui/CharShop/PopupCharacter.h"
#include "ui/DailyReward/DailyPopup.h"
#include "ui/FishShop/FishShopCoinOfferPopup.h"
#include "ui/FishShop/PopupFishShop.h"
#include "ui/PopupMap/PopupMap.h"
#include "ui/Reward/PopupNotConnected.h"
#include "ui/Reward/PopupTakeABreak.h"
#include "ui/Reward/RateUsPopup.h"
#include "ui/Reward/RewardCoinUI.h"
#include "ui/Reward/RewardTryRodPopup.h"
#include "ui/Reward/RewardUi.h"
#include "ui/RodShop/PopupRod.h"
#include "ui/Setting/SettingPopup.h"

namespace {

// The screens built so far under their addresses, then a plain popup for every other kind. Null when the
// popup table cannot be read (logged).
std::shared_ptr<DataPopup> RegisterPopupTemplates() {
    std::shared_ptr<DataPopup> table = engine::Assets::LoadAssetNow<DataPopup>(DataPopup::kAddress);
    if (!table) {
        engine::Log::Error("Loading scene: the popup table cannot be read; no popup can open");
        return nullptr;
    }
    auto registerScreen = [&](TypePopup type, engine::TemplatePtr (*create)()) {
        if (const std::string* address = table->TryGetAddress(type))
            engine::Templates::Register(*address, create());
    };
    registerScreen(TypePopup::PopupMap, &PopupMap::CreateTemplate);
    registerScreen(TypePopup::PopupSetting, &SettingPopup::CreateTemplate);
    registerScreen(TypePopup::PopupDailyReward, &DailyPopup::CreateTemplate);
    registerScreen(TypePopup::PopupRodShop, &PopupRod::CreateTemplate);
    registerScreen(TypePopup::PopupFishShop, &PopupFishShop::CreateTemplate);
    registerScreen(TypePopup::PopupFishCoinOffer, &FishShopCoinOfferPopup::CreateTemplate);
    registerScreen(TypePopup::PopupGetFish, &RewardUi::CreateTemplate);
    registerScreen(TypePopup::PopupRewardCoin, &RewardCoinUI::CreateTemplate);
    registerScreen(TypePopup::PopupRewardTryRod, &RewardTryRodPopup::CreateTemplate);
    registerScreen(TypePopup::PopupRateUs, &RateUsPopup::CreateTemplate);
    registerScreen(TypePopup::PopupTakeABreak, &PopupTakeABreak::CreateTemplate);
    registerScreen(TypePopup::PopupNoInternet, &PopupNotConnected::CreateTemplate);
    registerScreen(TypePopup::PopupCharShop, &PopupCharacter::CreateTemplate);
    registerScreen(TypePopup::PopupRemoveAd, &RemoveAdsPopup::CreateTemplate);
    registerScreen(TypePopup::PopupNotifiacation, &ShowNotification::CreateTemplate);
    RegisterPlainPopupTemplates(*table);
    return table;
}

// The popup service on its own overlay canvas, above the scenes' UI and below the transitions. False when
// its table cannot be read: the service then knows no popup.
bool CreatePopupService() {
    std::shared_ptr<DataPopup> table = RegisterPopupTemplates();
    const bool read = table != nullptr;
    if (!table) table = std::make_shared<DataPopup>();
    engine::Canvas* canvas = engine::UiBuilder::CreateCanvas("PopupCanvas", 500);
    // Popups are drawn for the whole reference frame (the map list is 1640 high): on any screen shape the
    // frame is kept whole, with the spare room around it.
    canvas->GetComponent<engine::CanvasScaler>()->screenMatchMode = engine::ScreenMatchMode::Expand;
    engine::RectTransform* root = engine::UiBuilder::CreateRect("PopupRoot", canvas->GetTransform());
    root->StretchToParent();
    auto* manager = canvas->GetGameObject()->AddComponent<PopupManager>();
    manager->dataPopup = table;
    manager->popupRoot = root;
    manager->canvas = canvas;
    manager->prepareAhead = true;
    return read;
}

SoundService* CreateSoundService() {
    auto* sound = engine::GameObject::Create("SoundService")->AddComponent<SoundService>();
    sound->audioDatabase = engine::Assets::LoadAssetNow<AudioDatabase>(AudioDatabase::kAddress);
    if (!sound->audioDatabase)
        engine::Log::Error("Loading scene: the audio database cannot be read; the game is silent");
    return sound;
}

}  // namespace

// The first scene: the start-up sequence, the scene, popup, sound and toast services, the ad managers, the
// remote configuration, consent, native-ad and purchase managers and the first loader. Builders run inside a
// construction scope, so every field below is set before Awake. The scene flow's ads (ISceneAds), which
// framework asks for and monetisation serves, are registered here.
void BuildLoadingScene(engine::Scene&) {
    // The design's test switches follow the SDK test mode (the app's --test-ads).
    const bool testAds = SdkTestMode::Enabled();
    engine::GameObject::Create("AdsManager")->AddComponent<AdsManager>()->isTest = testAds;
    ServiceLocator::Register<ISceneAds>(std::make_shared<SceneAds>());
    engine::GameObject::Create("MaxAdsManager")->AddComponent<MaxAdsManager>();
    engine::GameObject::Create("AdmobAdsManager")->AddComponent<AdmobAdsManager>();
    engine::GameObject::Create("MonetService")->AddComponent<MonetService>();
    engine::GameObject::Create("FirebaseManager")->AddComponent<FirebaseManager>();
    auto* consent = engine::GameObject::Create("UMPManager")->AddComponent<UMPManager>();
    consent->isTest = testAds;
    consent->testDeviceHashIDs = {"fishing-headless-test-device"};
    engine::GameObject::Create("TirvaneNativeAdsManager")->AddComponent<TirvaneNativeAdsManager>();
    engine::GameObject::Create("IAPManager")->AddComponent<IAPManager>();

    CreateSoundService();
    const bool popupTableRead = CreatePopupService();

    // The transition service is initialised before the scene service, which fetches it.
    engine::GameObject* transitionObject = TransitionManager::CreateTemplate()->Instantiate();
    engine::GameObject* sceneServiceObject = engine::GameObject::Create("SceneService");
    sceneServiceObject->AddComponent<SceneService>();
    engine::GameObject* toastObject = ToastService::CreateTemplate()->Instantiate();

    auto* loader = LoadingInitialGame::CreateTemplate()->Instantiate<LoadingInitialGame>();
    loader->timeLoading = 3;

    auto* bootstrapObject = engine::GameObject::Create("ServicesBootstrap");
    auto* bootstrap = bootstrapObject->AddComponent<ServicesBootstrap>();
    bootstrap->objInitializables = {transitionObject, sceneServiceObject, toastObject};
    bootstrap->loadingInitialGame = loader;
    if (!popupTableRead)
        bootstrap->sceneContentError =
            std::string("the popup table \"") + DataPopup::kAddress + "\" cannot be read";
}
