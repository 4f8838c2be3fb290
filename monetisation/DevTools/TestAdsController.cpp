/*
 * Wires each button to its handler when the scene starts; the banner and interstitial handlers
 * pass the request on to AdsManager.
 */
#include "monetisation/DevTools/TestAdsController.h"

#include "monetisation/Ads/AdsManager.h"

void TestAdsController::Start() {
    // A button that is not assigned is skipped, and the others still work.
    if (engine::Button* button = buttonBanner.Get())
        button->onClick.AddListener(engine::Action::Bind(this, &TestAdsController::ButtonBanner));
    if (engine::Button* button = buttonInter.Get())
        button->onClick.AddListener(engine::Action::Bind(this, &TestAdsController::ButtonInter));
    if (engine::Button* button = buttonReward.Get())
        button->onClick.AddListener(engine::Action::Bind(this, &TestAdsController::ButtonReward));
}

void TestAdsController::ButtonBanner() {
    AdsManager::Instance()->ShowBanner();
}

void TestAdsController::ButtonInter() {
    // The empty action means nothing runs here when the interstitial ends.
    AdsManager::Instance()->ShowInter(TypeAdsInter::Trigger, engine::Action());
}

void TestAdsController::ButtonReward() {}
