/*
 * Decides at scene start whether the native banner stays and whether the popup opens, from the
 * saved purchase and the remote configuration.
 */
#include "monetisation/NativeAds/BannerNativeManager.h"

#include "data/Services/DataGame.h"
#include "monetisation/RemoteConfig/RemoteConfig.h"

void BannerNativeManager::Start() {
    if (DataGame::IsRemoveAds) {
        if (engine::GameObject* banner = bannerNative.Get()) banner->SetActive(false);
        // Leaves before the popup check too, and open_game keeps its value.
        return;
    }
    // Hides the banner only; the popup is still considered below.
    if (!RemoteConfig::enable_banner_or_native) {
        if (engine::GameObject* banner = bannerNative.Get()) banner->SetActive(false);
    }
    // The first manager to show the popup clears the flag: once per launch.
    if (RemoteConfig::enable_popup_native && RemoteConfig::open_game) {
        RemoteConfig::open_game = false;
        if (engine::GameObject* popup = popupNative.Get()) popup->SetActive(true);
    }
}
