#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "AdSdkFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "monetisation/Ads/AdsManager.h"
#include "monetisation/DevTools/AdsMrecController.h"
#include "monetisation/DevTools/Capture.h"
#include "monetisation/DevTools/MoveScene.h"
#include "monetisation/DevTools/TestAdsController.h"
#include "scenes/GameScenes.h"

namespace {

constexpr float kDt = 0.25f;

class DemoAdsTest : public monet_test::AdSdkFixture {
protected:
    DemoAdsTest() { RegisterGameScenes(world().Scenes()); }

    std::string ActiveScene() const {
        engine::Scene* scene = world_->Scenes().GetActiveScene();
        return scene ? scene->Name() : "";
    }
    template <typename T>
    static T* Find(const std::string& object) {
        engine::GameObject* found = engine::GameObject::Find(object);
        return found ? found->GetComponent<T>() : nullptr;
    }
    bool HasErrors() const { return log_->Contains(engine::LogLevel::Error, ""); }
};

// The countdown writes 5 to 1 a second apart on scaled time, holds while the time scale is 0, then lets
// "DemoAds" in and shows the app-open ad in the same frame; the screenshot key stays.
TEST_F(DemoAdsTest, TheCountdownShowsFiveToOneThenOpensDemoAdsWithTheAppOpenAd) {
    StartedAdmob();
    monet_test::FakeAdNetworkSdk::AdState& appOpen = adNetwork.FillAppOpen(7);
    world().Scenes().LoadScene("DemoAdsCountdown");
    auto* countdown = Find<MoveScene>("DemoAdsCountdownCanvas");
    ASSERT_NE(countdown, nullptr);
    EXPECT_EQ(countdown->valTime, 5);
    engine::Ref<engine::Text> label = countdown->textTime;
    ASSERT_TRUE(label);
    label->text.clear();  // so that the first write shows
    const double start = engine::Time::Now();

    std::vector<std::pair<std::string, double>> shown;
    auto step = [&] {
        StepFrames(1, kDt);
        if (!label || label->text.empty()) return;
        if (shown.empty() || shown.back().first != label->text)
            shown.emplace_back(label->text, engine::Time::Now() - start);
    };
    for (int i = 0; i < 8; ++i) step();  // up to 2 s of game time: "5" and "4" are out
    engine::Time::SetTimeScale(0);
    for (int i = 0; i < 12; ++i) step();
    EXPECT_EQ(shown.size(), 2u) << "paused, the countdown holds";
    engine::Time::SetTimeScale(1);
    while (ActiveScene() != "DemoAds" && engine::Time::Now() - start < 10) {
        EXPECT_EQ(appOpen.shows, 0);
        step();
    }

    const std::vector<std::pair<std::string, double>> expected = {
        {"5", 0.25}, {"4", 1.25}, {"3", 2.25}, {"2", 3.25}, {"1", 4.25}};
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(ActiveScene(), "DemoAds");
    EXPECT_DOUBLE_EQ(engine::Time::Now() - start, 5.25);
    EXPECT_FALSE(label) << "the countdown went with its scene";
    EXPECT_EQ(appOpen.shows, 1);
    EXPECT_EQ(world().Scenes().GetSceneByName("DemoAdsCountdown"), nullptr);
    engine::GameObject* capture = engine::GameObject::Find("Capture");
    ASSERT_NE(capture, nullptr);
    EXPECT_EQ(capture->GetScene(), world().Scenes().KeptScene());
    EXPECT_NE(Find<TestAdsController>("DemoAdsCanvas"), nullptr);
    EXPECT_FALSE(HasErrors());
}

// With ads removed the scene opens on time and the held app-open ad is not shown.
TEST_F(DemoAdsTest, WithAdsRemovedTheTestSceneOpensWithoutTheAd) {
    StartedAdmob();
    monet_test::FakeAdNetworkSdk::AdState& appOpen = adNetwork.FillAppOpen(7);
    DataGame::IsRemoveAds = true;
    world().Scenes().LoadScene("DemoAdsCountdown");
    StepSeconds(5, kDt);
    EXPECT_EQ(ActiveScene(), "DemoAdsCountdown");
    StepFrames(1, kDt);
    EXPECT_EQ(ActiveScene(), "DemoAds");
    EXPECT_EQ(appOpen.shows, 0);
    EXPECT_FALSE(HasErrors());
}

// With no app-open ad held the scene opens on time; the ad-network manager reports that none showed.
TEST_F(DemoAdsTest, WithNoAppOpenAdHeldTheTestSceneOpensAndNothingShows) {
    AdmobAdsManager* admob = StartedAdmob();
    int completions = 0;
    bool lastResult = true;
    admob->OnComplete = engine::Delegate<void(bool)>([&](bool shown) {
        ++completions;
        lastResult = shown;
    });
    world().Scenes().LoadScene("DemoAdsCountdown");
    StepSeconds(5.25, kDt);
    EXPECT_EQ(ActiveScene(), "DemoAds");
    EXPECT_TRUE(adNetwork.ads.empty());
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(lastResult);
    EXPECT_FALSE(HasErrors());
}

// Each button asks the facade for its ad; the interstitial is a triggered one without a completion, and
// none shows in the cool-down after launch; the reward button asks for nothing.
TEST_F(DemoAdsTest, TheTestButtonsAskTheFacadeForABannerAndATriggeredInterstitialOnly) {
    mediation.interstitialReady = true;
    world().Scenes().LoadScene("DemoAds");
    StepFrames(1, kDt);
    auto* controller = Find<TestAdsController>("DemoAdsCanvas");
    ASSERT_NE(controller, nullptr);
    AdsManager* ads = AdsManager::Instance();
    ASSERT_TRUE(controller->buttonBanner && controller->buttonInter && controller->buttonReward);

    controller->buttonBanner->Press();
    EXPECT_EQ(ads->bannerRequests, 1);
    EXPECT_TRUE(ads->interRequests.empty());

    controller->buttonInter->Press();
    StepFrames(1, kDt);
    EXPECT_EQ(ads->interRequests, std::vector<TypeAdsInter>{TypeAdsInter::Trigger});
    for (const std::string& call : mediation.calls) EXPECT_EQ(call.rfind("show inter", 0), std::string::npos);
    for (const auto& ad : adNetwork.ads) EXPECT_EQ(ad.shows, 0);

    const size_t lines = log_->Lines().size();
    controller->buttonReward->Press();
    StepFrames(1, kDt);
    EXPECT_EQ(ads->bannerRequests, 1);
    EXPECT_EQ(ads->bannerHides, 0);
    EXPECT_EQ(ads->interRequests.size(), 1u);
    EXPECT_TRUE(ads->rewardRequests.empty());
    EXPECT_EQ(log_->Lines().size(), lines);

    auto* mrec = Find<AdsMrecController>("AdsMrecController");
    ASSERT_NE(mrec, nullptr);
    ASSERT_TRUE(mrec->adsNative);
    EXPECT_FALSE(mrec->adsNative->ActiveSelf()) << "the slot is left as designed";
    EXPECT_FALSE(HasErrors());
}

}  // namespace
