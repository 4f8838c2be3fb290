#pragma once
// The three buttons of the ad test scene, each asking the ad facade for one ad the way the game does.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

class TestAdsController : public engine::Component {
public:
    // Design time.
    engine::Ref<engine::Button> buttonBanner;
    engine::Ref<engine::Button> buttonInter;
    engine::Ref<engine::Button> buttonReward;

    void ButtonBanner();
    // A triggered interstitial without a completion: the cool-down and the pacing service apply.
    void ButtonInter();
    // Does nothing.
    void ButtonReward();

protected:
    void Start() override;
};
