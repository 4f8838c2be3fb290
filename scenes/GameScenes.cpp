/*
 * Ties scene names to their builder functions, lists the names the app may start in, and makes the
 * services an ad test scene needs when it is opened first. Names are plain strings matched
 * exactly, so a renamed scene has to change in the registration, the start list and
 * PrepareStartScene alike.
 */
#include "scenes/GameScenes.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "monetisation/Ads/AdmobAdsManager.h"
#include "monetisation/Ads/AdsManager.h"
#include "monetisation/Ads/MaxAdsManager.h"
#include "monetisation/Consent/UMPManager.h"
#include "monetisation/Sdk/SdkTestMode.h"
#include "scenes/SceneBuilders.h"

void RegisterGameScenes(engine::SceneManager& scenes) {
    scenes.RegisterScene("Loading", BuildLoadingScene);
    scenes.RegisterScene("Lobby", BuildLobbyScene);
    scenes.RegisterScene("MainGame", BuildMainGameScene);
    scenes.RegisterScene("Puzzle", BuildPuzzleScene);
    scenes.RegisterScene("DemoAdsCountdown", BuildDemoAdsCountdownScene);
    scenes.RegisterScene("DemoAds", BuildDemoAdsScene);
    scenes.RegisterScene("NativeAdsSample", BuildNativeAdsSampleScene);
}

// "Lobby" and "MainGame" are registered but left out here, so IsStartableScene refuses them. The
// list is built on the first call and the reference stays valid afterwards.
const std::vector<std::string>& StartableScenes() {
    static const std::vector<std::string> names = {"Loading", "Puzzle", "DemoAdsCountdown", "DemoAds",
                                                   "NativeAdsSample"};
    return names;
}

bool IsStartableScene(const std::string& name) {
    const auto& names = StartableScenes();
    return std::find(names.begin(), names.end(), name) != names.end();
}

void PrepareStartScene(const std::string& name) {
    if (name == "DemoAdsCountdown" || name == "DemoAds") {
        // Kept singletons, as the first scene makes them; the ad-network manager hears the app state.
        AdsManager::Instance()->isTest = SdkTestMode::Enabled();
        MaxAdsManager::Instance();
        AdmobAdsManager::Instance();
        // The ad managers request ads once consent has been asked, as in the first scene.
        if (!UMPManager::Instance()) {
            // Marked to outlive scene loads, because this runs before the start scene is loaded.
            engine::GameObject* consent = engine::GameObject::Create("UMPManager");
            engine::DontDestroyOnLoad(consent);
            consent->AddComponent<UMPManager>()->isTest = SdkTestMode::Enabled();
        }
    }
}
