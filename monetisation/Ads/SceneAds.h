#pragma once
// The scene flow's ads, served by the ad managers and the ad pacing.
#include "framework/Scene/ISceneAds.h"

class SceneAds : public ISceneAds {
public:
    void ShowInterTrigger() override;
    bool IsOpenGameAdReady() override;
    void ShowAdsOpenGame() override;
    void StartAds() override;
};
