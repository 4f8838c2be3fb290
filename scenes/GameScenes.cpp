#include "scenes/GameScenes.h"

#include "engine/core/GameObject.h"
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
