/*
 * Runs MonetService with the real popup manager, ad facade and MaxAdsManager, and with fakes for
 * rods, scene transitions and the web request. The fixture empties the process-wide registries,
 * registers the services that the pacing needs, builds a popup canvas and creates the pacing last;
 * StartPacing then waits out the facade's cool-down and starts it. Tests step frames and count
 * popup requests, which are noted when made and not when the popup opens. Frames can go on while
 * game time stands still, and that separates timers on game time from timers on real time. Most
 * rules checked concern when an interstitial, an offer or the offline popup may come up.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "AdSdkFixture.h"
#include "data/Services/DataGame.h"
#include "data/Services/IDataRod.h"
#include "engine/assets/Templates.h"
#include "engine/core/World.h"
#include "engine/l10n/Localization.h"
#include "engine/platform/Application.h"
#include "engine/store/MemoryStore.h"
#include "engine/task/Awaitables.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "framework/EventBus/EventBus.h"
#include "framework/Popup/DataPopup.h"
#include "framework/Popup/PlainPopupTemplate.h"
#include "framework/Popup/PopupManager.h"
#include "framework/Scene/ITransitionService.h"
#include "framework/Services/ServiceLocator.h"
#include "monetisation/Ads/AdmobAdsManager.h"
#include "monetisation/Ads/AdsManager.h"
#include "monetisation/IAP/RemoveAdsPopup.h"
#include "monetisation/Pacing/MonetService.h"
#include "monetisation/Pacing/ReachabilityProbe.h"
#include "monetisation/Sdk/AdNetworkSdk.h"
#include "support/FakeDataRod.h"
#include "ui/Reward/PopupNotConnected.h"
#include "ui/Reward/PopupTakeABreak.h"

namespace {

using engine::LogLevel;
// A quarter second is exact in binary, so sums of frames meet whole seconds without rounding: 30 s
// is 120 frames.
constexpr float kDt = 0.25f;

// Starting and stopping do nothing here, and the actions passed in are not run. What matters to
// the pacing is IsLoadingDone, which a test switches through loadingDone.
class FakeTransition : public ITransitionService {
public:
    bool loadingDone = true;
    float StartTransition(TypeLoading, engine::Action, engine::Action, float) override { return 0; }
    float StopTransition(TypeLoading, engine::Action, engine::Action, float) override { return 0; }
    bool IsLoadingDone() override { return loadingDone; }
};

// The real popup service, noting each request's kind and the popup it yielded.
class RecordingPopups : public PopupManager {
public:
    // Grows with each request, including those that fail or are still loading, so it can be ahead
    // of what is on screen. instances is filled when a show has finished and keeps the latest
    // popup of its kind.
    std::vector<TypePopup> requests;
    std::map<TypePopup, engine::Ref<UiCanvas>> instances;

    // While set, template loads wait until ReleaseHeldLoads.
    bool holdLoads = false;
    std::vector<std::pair<std::string, TemplateHandle>> heldLoads;

    void ReleaseHeldLoads() {
        // The flag drops first and the list is emptied before the loop. A load asked for while
        // these complete then goes straight to the real loader and cannot change the list being
        // walked.
        holdLoads = false;
        for (auto& [address, held] : std::exchange(heldLoads, {})) {
            // Naming the base class goes round the override. The real outcome, result or error, is
            // then passed to the handle that the waiting caller already has.
            TemplateHandle real = PopupManager::LoadTemplateAsync(address);
            real.OnCompleted([held](const TemplateHandle& done) {
                if (done.Succeeded())
                    held.Succeed(done.Result());
                else
                    held.Fail(done.Error());
            });
        }
    }

    int Requests(TypePopup type) const {
        int n = 0;
        for (TypePopup t : requests) n += t == type;
        return n;
    }

protected:
    engine::Task<engine::Ref<UiCanvas>> ShowPopupAsync(TypePopup typePopup, engine::Action actionInit,
                                                       PopupClass popupClass) override {
        // Noted before the real call, so that a request counts even when its popup does not open.
        requests.push_back(typePopup);
        engine::Task<engine::Ref<UiCanvas>> show =
            PopupManager::ShowPopupAsync(typePopup, std::move(actionInit), std::move(popupClass));
        engine::Ref<UiCanvas> popup = co_await show;
        instances[typePopup] = popup;
        co_return popup;
    }
    TemplateHandle LoadTemplateAsync(const std::string& address) override {
        if (!holdLoads) return PopupManager::LoadTemplateAsync(address);
        TemplateHandle held = TemplateHandle::Start(address);
        // The list and the caller hold copies of one handle, so completing the stored copy later
        // completes the caller's as well.
        heldLoads.emplace_back(address, held);
        return held;
    }
};

// A web request answered as told, at once, or never while `silent`.
class FakeProbe : public IReachabilityProbe {
public:
    bool answer = true;
    bool silent = false;
    int requests = 0;
    std::string lastUrl;
    float lastTimeout = 0;

    // The url is taken by value, since a reference could dangle once the coroutine is suspended.
    engine::Task<bool> Request(std::string url, float timeoutSeconds) override {
        ++requests;
        lastUrl = std::move(url);
        lastTimeout = timeoutSeconds;
        // Read as the request starts: clearing silent later lets new requests through but does not
        // free one that is already waiting.
        if (silent) {
            std::function<bool()> never = [] { return false; };
            co_await engine::WaitUntil(never);
        }
        co_return answer;
    }
};

class MonetServiceTest : public monet_test::AdSdkFixture {
protected:
    MonetServiceTest() {
        // Rods 0 .. 5, only the first owned.
        rods.total = rods.totalOfKind = 6;
        OwnRods(1);
        // These registries are process-wide and would carry entries over from an earlier test, so
        // they are emptied before anything below registers in them.
        ServiceLocator::ClearAll();
        EventBus::ClearAll();
        engine::Templates::Clear();
        engine::Assets::Reset();
        engine::KeyValueStore::SetCurrent(&store);
        engine::Application::ResetForTests();
        engine::Localization::Reset();
        engine::Localization::LoadDirectory(engine::Assets::ContentRoot() / "l10n");
        engine::Localization::SetCurrentLanguage("English");
        IReachabilityProbe::SetCurrent(&probe);
        ServiceLocator::Register<IDataGame>(dataGame);
        ServiceLocator::Register<IDataRod>(&rods);
        ServiceLocator::Register<ITransitionService>(&transition);

        // Loaded after Assets::Reset, which would otherwise undo it. The table's addresses are the
        // keys under which the templates are registered, so the popup manager reaches them through
        // the same table.
        std::shared_ptr<DataPopup> table = engine::Assets::LoadAssetNow<DataPopup>(DataPopup::kAddress);
        // EXPECT and not ASSERT: googletest's fatal checks return from a void function and do not
        // compile in a constructor.
        EXPECT_NE(table, nullptr);
        engine::Templates::Register(*table->TryGetAddress(TypePopup::PopupTakeABreak),
                                    PopupTakeABreak::CreateTemplate());
        engine::Templates::Register(*table->TryGetAddress(TypePopup::PopupNoInternet),
                                    PopupNotConnected::CreateTemplate());
        engine::Templates::Register(*table->TryGetAddress(TypePopup::PopupRemoveAd),
                                    RemoveAdsPopup::CreateTemplate());
        RegisterPlainPopupTemplates(*table);
        engine::Canvas* canvas = engine::UiBuilder::CreateCanvas("PopupCanvas", 500);
        engine::RectTransform* root = engine::UiBuilder::CreateRect("PopupRoot", canvas->GetTransform());
        root->StretchToParent();
        {
            engine::World::ConstructionScope scope(world());
            // The table, root and canvas are filled in within the scope, before the manager is
            // registered as a service and before any frame runs.
            popups = canvas->GetGameObject()->AddComponent<RecordingPopups>();
            popups->dataPopup = table;
            popups->popupRoot = root;
            popups->canvas = canvas;
        }
        ServiceLocator::Register<IPopupSerive>(popups);

        // The facade and a started MaxAdsManager come before the pacing, whose gates depend on the
        // cool-down of the one and the ready interstitial of the other.
        ads = AdsManager::Instance();
        StartedMax();
        mediation.interstitialReady = true;  // the take-a-break waits for a ready interstitial
        monet = engine::GameObject::Create("MonetService")->AddComponent<MonetService>();
        // One frame lets the new component start before a test calls it.
        StepFrames(1, kDt);
    }
    ~MonetServiceTest() override {
        // A test may end behind a popup that holds the game at time scale 0, and that must not
        // reach the next test.
        engine::Time::SetTimeScale(1);
        // The world goes first, while the services are still there: destroying MonetService writes
        // the end of the first session and takes the service out of the locator. Left to the base
        // class, the world would be destroyed after this fixture's rods, probe and store.
        world_.reset();
        EventBus::ClearAll();
        ServiceLocator::ClearAll();
        engine::Templates::Clear();
        engine::Localization::Reset();
        engine::Application::ResetForTests();
        IReachabilityProbe::SetCurrent(nullptr);
        // store is a member and dies right after this body, so the global pointer to it has to be
        // cleared by now.
        engine::KeyValueStore::SetCurrent(nullptr);
    }

    // Starts the pacing once the facade's first cool-down is over, as the first loader does later.
    void StartPacing() {
        // The facade's cool-down runs from its creation, the pacing's timers from StartService.
        // Waits measured after this call therefore start from 0 with the facade already willing to
        // show.
        StepSeconds(RemoteConfig::camp_time_inter, kDt);
        ASSERT_TRUE(ads->allowShowInter);
        monet->StartService();
    }
    // Steps until `type` has been requested (at most `limit` seconds); the seconds it took.
    double SecondsUntilRequested(TypePopup type, double limit) {
        // Comparing with the count on entry keeps an earlier request of the same kind from passing
        // as a new one. Time is summed from the frames stepped, so it goes on while the game is
        // paused.
        const int before = popups->Requests(type);
        double t = 0;
        while (popups->Requests(type) == before && t < limit) {
            StepFrames(1, kDt);
            t += kDt;
        }
        // -1 means that the limit passed without a request.
        return popups->Requests(type) == before ? -1 : t;
    }
    // The first `count` rods owned, the rest locked.
    void OwnRods(int count) {
        // With 6 rods, OwnRods(1) locks ids 1 to 5 and OwnRods(5) locks id 5 alone.
        rods.locked.clear();
        for (int id = count; id < rods.total; ++id) rods.locked.insert(id);
    }
    void CloseAllPopups() {
        popups->CloseAll();
        // The extra second lets the closing finish before the next check.
        StepSeconds(1, kDt);
    }
    bool Shown(TypePopup type) {
        // Looking up a kind that was not shown yet adds an empty reference to the map; its null
        // popup reads as not shown.
        UiCanvas* popup = popups->instances[type].Get();
        return popup && popup->isShow;
    }

    engine::MemoryStore store;
    std::shared_ptr<DataGame> dataGame = std::make_shared<DataGame>();
    testing_support::FakeDataRod rods;
    FakeTransition transition;
    FakeProbe probe;
    RecordingPopups* popups = nullptr;
    AdsManager* ads = nullptr;
    MonetService* monet = nullptr;
};

// The first fish is caught, two catches are reported and 400 s go by, so the break, the remove-ads
// offer and the rate-us popup would all have grounds to open. The missing StartService call is
// what holds them back.
TEST_F(MonetServiceTest, BeforeStartServiceNothingMovesAndNothingOpens) {
    dataGame->MarkFirstTimeGetFish();
    monet->CatchFishDone();
    monet->CatchFishDone();
    StepSeconds(400, kDt);
    EXPECT_EQ(monet->time_count_inter_trigger, 0);
    EXPECT_EQ(monet->time_count_popup_rateus, 0);
    EXPECT_FALSE(monet->CheckCanShowInterTrigger());
    EXPECT_TRUE(popups->requests.empty());
    // The service can be looked up before it is started, so callers may report catches early;
    // those calls just have no effect yet.
    EXPECT_EQ(ServiceLocator::TryGet<IMonetService>(), monet);
}

TEST_F(MonetServiceTest, StartServiceCopiesThePacingValuesAsTheyStandThen) {
    RemoteConfig::time_auto_inter = 11;
    RemoteConfig::show_popup_try_rod_when_catch_fail_at = 4;
    StartPacing();
    // The change comes after the copy and leaves the running value at 11. A remote value has to
    // arrive before StartService to count.
    RemoteConfig::time_auto_inter = 99;
    EXPECT_EQ(monet->time_auto_inter, 11);
    EXPECT_EQ(monet->show_popup_try_rod_when_catch_fail_at, 4);
    EXPECT_EQ(monet->camp_time_popup_reward_rod, RemoteConfig::camp_time_popup_reward_rod);
}

// cap is the wait in seconds before a triggered interstitial is allowed. A later day gives 70 in
// either session; on the first day the session chooses between 30 and 50.
struct TriggerCase {
    bool laterDay;
    bool laterSession;
    int cap;
};

class TriggerAllowanceTest : public MonetServiceTest, public ::testing::WithParamInterface<TriggerCase> {};

TEST_P(TriggerAllowanceTest, TheCapFollowsTheDayAndTheSessionAndTheAllowanceHoldsUntilAnAd) {
    const TriggerCase& c = GetParam();
    RemoteConfig::camp_time_inter_trigger = 30;
    RemoteConfig::camp_time_inter_trigger_D0_S2 = 50;
    RemoteConfig::camp_time_inter_trigger_D1 = 70;
    // Called for its side effect and before the clock moves. Asked for the first time after the
    // move, it would take the later day for the first.
    dataGame->IsFirstDayPlay();  // the first run's time is now
    if (c.laterDay) clock.Advance(engine::TimeSpan::FromDays(2));
    if (c.laterSession) dataGame->MarkFirstSessionPlay();
    StartPacing();

    // For a cap of 30, 119 frames or 29.75 s are still refused, and the 120th frame grants the
    // allowance.
    StepSeconds(c.cap - kDt, kDt);
    EXPECT_FALSE(monet->CheckCanShowInterTrigger());
    StepFrames(1, kDt);
    EXPECT_TRUE(monet->CheckCanShowInterTrigger());
    // The allowance is a latch: another 100 s leave it granted until an ad spends it.
    StepSeconds(100, kDt);
    EXPECT_TRUE(monet->CheckCanShowInterTrigger());

    // A rewarded ad spends the allowance of the triggered interstitial too and starts its wait
    // from 0, so one ad does not follow close on the other.
    monet->OnShowReward();
    EXPECT_FALSE(monet->CheckCanShowInterTrigger());
    EXPECT_EQ(monet->time_count_inter_trigger, 0);
}

INSTANTIATE_TEST_SUITE_P(DaysAndSessions, TriggerAllowanceTest,
                         ::testing::Values(TriggerCase{false, false, 30}, TriggerCase{false, true, 50},
                                           TriggerCase{true, false, 70}, TriggerCase{true, true, 70}));

TEST_F(MonetServiceTest, ATriggeredInterstitialPassesOnceAllowedAndRestartsBothWaits) {
    StartPacing();
    int runs = 0;
    engine::Action count = [&runs] { ++runs; };
    // A refusal runs the completion straight away, so the caller's flow goes on without an ad.
    ads->ShowInter(TypeAdsInter::Trigger, count);  // the pacing refuses: at once
    EXPECT_EQ(runs, 1);
    StepSeconds(RemoteConfig::camp_time_inter_trigger, kDt);
    ASSERT_TRUE(monet->CheckCanShowInterTrigger());
    mediation.interstitialReady = false;  // as in play: nothing is ever ready
    // This request gets past the pacing and spends the allowance although no ad can open. The
    // completion waits for an ad's close, so runs stays at 1.
    ads->ShowInter(TypeAdsInter::Trigger, count);
    EXPECT_EQ(runs, 1);  // passed on, never completed
    EXPECT_FALSE(monet->CheckCanShowInterTrigger());
    EXPECT_EQ(monet->time_count_inter_auto, 0);
    // -1 marks the start of a stretch, where the next break waits time_auto_inter. 1 means that a
    // break has opened and that time_auto_inter_1 applies from then on.
    EXPECT_EQ(monet->id_inter_auto, -1);
}

TEST_F(MonetServiceTest, TheTakeABreakPopupNeverOpensBeforeTheFirstFish) {
    StartPacing();
    StepSeconds(200, kDt);  // short of the rate-us popup's 240 s
    EXPECT_EQ(popups->Requests(TypePopup::PopupTakeABreak), 0);
    EXPECT_GE(monet->time_count_inter_auto, 200);  // it keeps growing
    EXPECT_FALSE(monet->CheckCanShowInterAuto());

    // The wait was over long ago, so the first fish is the last condition missing and the popup is
    // requested one frame later. The request grants the automatic interstitial, zeroes the wait
    // and moves id_inter_auto to 1.
    dataGame->MarkFirstTimeGetFish();
    StepFrames(1, kDt);
    EXPECT_EQ(popups->Requests(TypePopup::PopupTakeABreak), 1);
    EXPECT_TRUE(monet->CheckCanShowInterAuto());
    EXPECT_EQ(monet->id_inter_auto, 1);
    EXPECT_EQ(monet->time_count_inter_auto, 0);
}

// Conditions that must hold besides the wait and the first fish. Each value is tested alone, with
// the others left passing.
enum class Gate { Fishing, Transition, PopupOpen, AdsRemoved, NoInterstitialReady };

class TakeABreakGateTest : public MonetServiceTest, public ::testing::WithParamInterface<Gate> {
protected:
    // true shuts the gate under test and false opens it again. The popup gate uses an unrelated
    // popup, whose show is started without being awaited.
    void Hold(bool hold) {
        switch (GetParam()) {
            case Gate::Fishing:
                dataGame->SetIsFishing(hold);
                break;
            case Gate::Transition:
                transition.loadingDone = !hold;
                break;
            case Gate::PopupOpen:
                if (hold)
                    engine::Forget(popups->ShowAsync(TypePopup::PopupSetting));
                else
                    popups->CloseAll();
                break;
            case Gate::AdsRemoved:
                DataGame::IsRemoveAds = hold;
                break;
            case Gate::NoInterstitialReady:
                mediation.interstitialReady = !hold;
                break;
        }
    }
};

TEST_P(TakeABreakGateTest, EachGateHoldsTheBreakBackAndItOpensInTheFirstFrameAllPass) {
    dataGame->MarkFirstTimeGetFish();
    StartPacing();
    Hold(true);
    // The wait keeps adding up behind a shut gate, here to 30 s beyond its length. Releasing the
    // gate therefore needs no fresh wait: the next frame requests the break.
    StepSeconds(RemoteConfig::time_auto_inter + 30, kDt);
    EXPECT_EQ(popups->Requests(TypePopup::PopupTakeABreak), 0);
    EXPECT_FALSE(monet->CheckCanShowInterAuto());
    Hold(false);
    StepFrames(1, kDt);
    EXPECT_EQ(popups->Requests(TypePopup::PopupTakeABreak), 1);
}

INSTANTIATE_TEST_SUITE_P(Gates, TakeABreakGateTest,
                         ::testing::Values(Gate::Fishing, Gate::Transition, Gate::PopupOpen, Gate::AdsRemoved,
                                           Gate::NoInterstitialReady));

TEST_F(MonetServiceTest, TheTakeABreakWaitsForTheFacadesCoolDown) {
    dataGame->MarkFirstTimeGetFish();
    RemoteConfig::camp_time_inter = 100;
    // Restarts the facade's cool-down with the new 100 s. StartPacing is not used below because it
    // would first sit that cool-down out. Frames are 0.25 s apart, so a tolerance of 0.1 accepts
    // the request in the frame at 100.25 s and in no other.
    ads->RoutineAllowShow();
    monet->StartService();  // the facade's first cool-down still runs until 100 s
    // The cool-down ends after the pacing's update of its last frame: the break opens in the next one.
    EXPECT_NEAR(SecondsUntilRequested(TypePopup::PopupTakeABreak, 200), 100 + kDt, 0.1);
}

TEST_F(MonetServiceTest, BreaksComeAfterTheFirstWaitThenTheLaterWaitAndTheBreakFrontsTheAutoInterstitial) {
    dataGame->MarkFirstTimeGetFish();
    StartPacing();
    // A tolerance of 0.3 s is just over one frame.
    EXPECT_NEAR(SecondsUntilRequested(TypePopup::PopupTakeABreak, 200), RemoteConfig::time_auto_inter, 0.3);

    // The break freezes the game for 1.5 s of real time, then asks the facade for the automatic
    // interstitial, which passes on: the allowance is cleared and the completion waits for the ad's close.
    StepFrames(1, kDt);
    EXPECT_EQ(engine::Time::TimeScale(), 0);
    StepSeconds(PopupTakeABreak::kBreakSeconds, kDt);
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    // The facade is asked once, by the popup at the end of its freeze, and not by the pacing when
    // the break falls due.
    EXPECT_EQ(ads->interRequests, std::vector<TypeAdsInter>{TypeAdsInter::Auto});
    EXPECT_FALSE(monet->CheckCanShowInterAuto());
    EXPECT_FALSE(ads->allowShowInter);
    EXPECT_EQ(monet->id_inter_auto, 1);
    EXPECT_FALSE(log().Contains(LogLevel::Error, ""));

    // The second break comes time_auto_inter_1 seconds of game time later.
    EXPECT_NEAR(SecondsUntilRequested(TypePopup::PopupTakeABreak, 200), RemoteConfig::time_auto_inter_1, 0.6);
}

TEST_F(MonetServiceTest, AClosedBreakInterstitialRunsTheCompletionAndATriggeredOneStartsAFreshStretch) {
    dataGame->MarkFirstTimeGetFish();
    StartPacing();
    mediation.interstitialReady = true;
    SecondsUntilRequested(TypePopup::PopupTakeABreak, 200);
    // The two extra frames cover the one in which the freeze sets in and the one in which the
    // interstitial is asked for.
    StepSeconds(PopupTakeABreak::kBreakSeconds + 2 * kDt, kDt);
    ASSERT_EQ(mediation.Count("show inter " + MaxKeys::interstitialID), 1);
    // Passing the ad on has cleared this flag already, so it is raised by hand to make the
    // clearing done by the completion visible.
    monet->canShowInterAuto = true;  // only the completion may clear it now
    mediation.Interstitial.Hidden.Raise(MaxKeys::interstitialID, Info());
    StepFrames(1, kDt);
    EXPECT_FALSE(monet->CheckCanShowInterAuto());

    // A triggered interstitial resets the stretch: the next break waits time_auto_inter again.
    StepSeconds(RemoteConfig::camp_time_inter, kDt);
    ASSERT_TRUE(monet->CheckCanShowInterTrigger());
    ads->ShowInter(TypeAdsInter::Trigger, nullptr);
    EXPECT_EQ(monet->id_inter_auto, -1);
    EXPECT_NEAR(SecondsUntilRequested(TypePopup::PopupTakeABreak, 200), RemoteConfig::time_auto_inter, 0.3);
}

TEST_F(MonetServiceTest, ARewardedAdRestartsTheBreakWaitAndTheStretch) {
    dataGame->MarkFirstTimeGetFish();
    StartPacing();
    StepSeconds(30, kDt);
    // Set by hand as if a break had opened, so that the return to -1 can be seen.
    monet->id_inter_auto = 1;
    // The reset comes with the request itself: no rewarded ad is made ready or closed in this
    // test.
    ads->ShowReward(nullptr, "reward_coin");
    EXPECT_EQ(monet->time_count_inter_auto, 0);
    EXPECT_EQ(monet->id_inter_auto, -1);
    EXPECT_NEAR(SecondsUntilRequested(TypePopup::PopupTakeABreak, 200), RemoteConfig::time_auto_inter, 0.3);
}

TEST_F(MonetServiceTest, RateUsOpensOnceAfterFourMinutesOfPlayWhenTheFacadeHasHeldBackThirtySeconds) {
    StartPacing();
    // No fish is marked as caught, so the take-a-break popup cannot open and get in the way. At
    // 239 s nothing is due, 60 paused seconds add nothing, and one more second of play brings the
    // popup.
    StepSeconds(MonetService::time_auto_show_popup_rate_us - 1, kDt);
    EXPECT_EQ(popups->Requests(TypePopup::PopupRateUs), 0);
    engine::Time::SetTimeScale(0);  // paused play does not count
    StepSeconds(60, kDt);
    EXPECT_EQ(popups->Requests(TypePopup::PopupRateUs), 0);
    engine::Time::SetTimeScale(1);
    EXPECT_NEAR(SecondsUntilRequested(TypePopup::PopupRateUs, 10), 1, 0.3);
    EXPECT_FALSE(monet->canShowRateUs);

    CloseAllPopups();
    // Opening has spent canShowRateUs: 600 s are two and a half further spells of 240 s and bring
    // no second popup.
    StepSeconds(600, kDt);
    EXPECT_EQ(popups->Requests(TypePopup::PopupRateUs), 1);
}

TEST_F(MonetServiceTest, RateUsNeverOpensWhenTheCoolDownIsShorterThanThirtySeconds) {
    RemoteConfig::camp_time_inter = 20;
    // Restarts the cool-down so that the 20 s apply. The facade's count ends with the cool-down
    // and so stays below the 30 s that the rate-us popup asks for, however long play goes on.
    ads->RoutineAllowShow();
    StartPacing();
    StepSeconds(600, kDt);
    EXPECT_LT(ads->countTimeCapping, 30);
    EXPECT_EQ(popups->Requests(TypePopup::PopupRateUs), 0);
    EXPECT_TRUE(monet->canShowRateUs);
}

TEST_F(MonetServiceTest, RateUsStaysClosedForARatedPlayerAndWhileAPopupIsOpen) {
    StartPacing();
    engine::Task<> open = popups->ShowAsync(TypePopup::PopupSetting);
    StepSeconds(300, kDt);
    EXPECT_EQ(popups->Requests(TypePopup::PopupRateUs), 0);
    // Marked before the popups close: the rate-us popup is overdue by then and would open as soon
    // as nothing else is on screen.
    dataGame->MarkRated();
    CloseAllPopups();
    StepSeconds(60, kDt);
    EXPECT_EQ(popups->Requests(TypePopup::PopupRateUs), 0);
    // Being held back does not use the offer up; the flag is lowered when the popup opens.
    EXPECT_TRUE(monet->canShowRateUs);
}

// Two conditions have to meet: enough broken lines, here 2, and enough time since the start or the
// last offer, here 120 s. One break at 30 s is too few; the second at 150 s meets both, and the
// offer puts the count back to 0.
TEST_F(MonetServiceTest, ATrialRodIsOfferedAfterEnoughBreaksOnceItsWaitIsOver) {
    RemoteConfig::show_popup_try_rod_when_catch_fail_at = 2;
    RemoteConfig::camp_time_popup_reward_rod = 120;
    StartPacing();
    StepSeconds(30, kDt);
    monet->AddBreakLineCatchFish();
    EXPECT_EQ(monet->countBreakLineCatchFish, 1);
    StepSeconds(120, kDt);
    monet->AddBreakLineCatchFish();
    StepFrames(1, kDt);
    EXPECT_EQ(popups->Requests(TypePopup::PopupRewardTryRod), 1);
    EXPECT_EQ(monet->countBreakLineCatchFish, 0);
    CloseAllPopups();

    // The next offer needs another 120 s and two more breaks.
    monet->AddBreakLineCatchFish();
    monet->AddBreakLineCatchFish();
    StepSeconds(100, kDt);
    // There are breaks enough, but the 120 s are not over, so this one is counted and the count is
    // kept. After 20 s more the next break brings the offer.
    monet->AddBreakLineCatchFish();
    EXPECT_EQ(monet->countBreakLineCatchFish, 3);
    StepSeconds(20, kDt);
    monet->AddBreakLineCatchFish();
    StepFrames(1, kDt);
    EXPECT_EQ(popups->Requests(TypePopup::PopupRewardTryRod), 2);
}

// {true, 1} has five locked rods to offer but a trial in progress. {false, 5} has no trial but a
// single locked rod, one short of the two required.
struct NoTrialCase {
    bool trialRunning;
    int unlocked;  // of 6 rods, the current one being 0
};

class NoTrialTest : public MonetServiceTest, public ::testing::WithParamInterface<NoTrialCase> {};

TEST_P(NoTrialTest, NoOfferDuringATrialOrWithFewerThanTwoLockedRods) {
    const NoTrialCase& c = GetParam();
    OwnRods(c.unlocked);
    if (c.trialRunning) dataGame->SetTryUseRod(1);
    StartPacing();
    StepSeconds(200, kDt);
    for (int i = 0; i < 5; ++i) monet->AddBreakLineCatchFish();
    StepFrames(1, kDt);
    EXPECT_EQ(popups->Requests(TypePopup::PopupRewardTryRod), 0);
    // The count stands at 5, because a refused offer does not reset it.
    EXPECT_EQ(monet->countBreakLineCatchFish, 5);
}

INSTANTIATE_TEST_SUITE_P(Cases, NoTrialTest, ::testing::Values(NoTrialCase{true, 1}, NoTrialCase{false, 5}));

// The offer is tied to exactly the second catch of a run and to the day's count of showings, which
// is 0 until the popup has opened.
TEST_F(MonetServiceTest, TheRemoveAdsOfferOpensAfterTheSecondCatchOnlyAndOnceADay) {
    StartPacing();
    monet->CatchFishDone();
    StepSeconds(1, kDt);
    EXPECT_EQ(popups->Requests(TypePopup::PopupRemoveAd), 0);
    monet->CatchFishDone();
    StepFrames(1, kDt);
    EXPECT_EQ(popups->Requests(TypePopup::PopupRemoveAd), 1);
    EXPECT_EQ(dataGame->CountShowPopupRemoveAds(), 1);  // the popup counted itself
    CloseAllPopups();
    StepSeconds(5, kDt);
    EXPECT_EQ(popups->Requests(TypePopup::PopupRemoveAd), 1);

    // A new day, but the third catch has ended the rule for the run.
    clock.Advance(engine::TimeSpan::FromDays(1));
    dataGame->ResetCountShowPopupRemoveAds();
    // With the day's count back at 0, the number of catches is what keeps the offer away below.
    ASSERT_EQ(dataGame->CountShowPopupRemoveAds(), 0);
    monet->CatchFishDone();
    StepSeconds(5, kDt);
    EXPECT_EQ(popups->Requests(TypePopup::PopupRemoveAd), 1);
}

TEST_F(MonetServiceTest, TheRemoveAdsOfferIsAskedForOnceWhileItsPopupLoads) {
    StartPacing();
    popups->ReleaseAll();  // the preloaded template goes: the offer's request loads it again
    popups->holdLoads = true;
    monet->CatchFishDone();
    monet->CatchFishDone();
    StepSeconds(3, kDt);
    // Twelve frames pass with the conditions met. The popup counts itself on opening, so the day's
    // count is still 0 and cannot stop a repeat; the service has to remember that a request is
    // pending.
    EXPECT_EQ(popups->Requests(TypePopup::PopupRemoveAd), 1);
    EXPECT_EQ(dataGame->CountShowPopupRemoveAds(), 0);

    // The held load completes and the popup that was asked for once now opens; from here the day's
    // count blocks a second one.
    popups->ReleaseHeldLoads();
    StepSeconds(1, kDt);
    EXPECT_TRUE(Shown(TypePopup::PopupRemoveAd));
    EXPECT_EQ(popups->Requests(TypePopup::PopupRemoveAd), 1);
    EXPECT_EQ(dataGame->CountShowPopupRemoveAds(), 1);
}

TEST_F(MonetServiceTest, TheRemoveAdsOfferIsAskedForAgainAfterARequestThatFailed) {
    StartPacing();
    popups->ReleaseAll();
    engine::Templates::Clear();  // nothing to load: each request fails, and is logged
    monet->CatchFishDone();
    monet->CatchFishDone();
    // A request that ends in failure must give up its pending mark, or the offer would be lost for
    // the run. More than one request in 8 frames shows the retry; no more than 4 shows that they
    // do not overlap.
    StepFrames(8, kDt);
    const int failed = popups->Requests(TypePopup::PopupRemoveAd);
    EXPECT_GE(failed, 2);
    EXPECT_LE(failed, 4);  // one at a time, each taking a frame or more
    EXPECT_TRUE(log().Contains(LogLevel::Error, "Cannot load popup"));
}

TEST_F(MonetServiceTest, TheRemoveAdsOfferNeverOpensWithTheAdsRemoved) {
    DataGame::IsRemoveAds = true;
    StartPacing();
    // Two catches meet the rule of the offer, so the removed ads are what keeps it closed.
    monet->CatchFishDone();
    monet->CatchFishDone();
    StepSeconds(5, kDt);
    EXPECT_EQ(popups->Requests(TypePopup::PopupRemoveAd), 0);
}

TEST_F(MonetServiceTest, OfflinePlayPausesBehindTheNoInternetPopupUntilARecheckFindsTheNetwork) {
    StartPacing();
    StepSeconds(3, kDt);
    EXPECT_EQ(popups->Requests(TypePopup::PopupNoInternet), 0);
    EXPECT_EQ(probe.lastUrl, monet->probeUrl);
    EXPECT_EQ(probe.lastTimeout, 5.0f);

    // Flight mode: the popup opens within about a second and freezes the game.
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    // Reachability is asked first: without a network the check fails there and sends no web
    // request, so this number must not grow.
    const int requestsBefore = probe.requests;
    EXPECT_LE(SecondsUntilRequested(TypePopup::PopupNoInternet, 2), 1.0 + kDt);
    StepFrames(2, kDt);
    EXPECT_TRUE(Shown(TypePopup::PopupNoInternet));
    EXPECT_TRUE(monet->isErrorNetwork);
    EXPECT_EQ(engine::Time::TimeScale(), 0);
    EXPECT_EQ(probe.requests, requestsBefore);  // no request without a network at all

    // The one-second wait stands still; presses while offline keep the popup up and one wait pending.
    auto* popup = static_cast<PopupNotConnected*>(popups->instances[TypePopup::PopupNoInternet].Get());
    // The wait for the next check runs on game time and the popup has frozen it, so no check comes
    // on its own and the button is the way out. Three failed presses must not leave three waits
    // behind or open a second popup.
    StepSeconds(10, kDt);
    for (int i = 0; i < 3; ++i) popup->OnClickBtnCheck();
    StepSeconds(1, kDt);
    EXPECT_TRUE(Shown(TypePopup::PopupNoInternet));
    EXPECT_EQ(popups->Requests(TypePopup::PopupNoInternet), 1);

    // Back online: the press closes it and time runs again.
    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    popup->OnClickBtnCheck();
    StepSeconds(1, kDt);
    EXPECT_FALSE(monet->isErrorNetwork);
    EXPECT_FALSE(Shown(TypePopup::PopupNoInternet));
    EXPECT_EQ(engine::Time::TimeScale(), 1);

    // Exactly one wait runs again: one check a second.
    const int before = probe.requests;
    StepSeconds(5, kDt);
    // Five seconds with a single wait give 5 checks. One leftover wait for each of the three
    // earlier presses would raise that to 20.
    EXPECT_EQ(probe.requests - before, 5);
    EXPECT_FALSE(log().Contains(LogLevel::Error, ""));
}

TEST_F(MonetServiceTest, AFailedWebRequestCountsAsOffline) {
    StartPacing();
    // The device still reports a network here; the failed answer alone counts as offline.
    probe.answer = false;
    EXPECT_LE(SecondsUntilRequested(TypePopup::PopupNoInternet, 2), 1.0 + kDt);
    EXPECT_TRUE(monet->isErrorNetwork);
}

TEST_F(MonetServiceTest, AProbeThatNeverAnswersCountsAsOfflineAfterFiveSecondsOfRealTime) {
    StartPacing();
    probe.silent = true;
    // The first check starts a second after the start, and gives up 5 s later.
    const double took = SecondsUntilRequested(TypePopup::PopupNoInternet, 10);
    // One second to the first check and five of waiting make 6 s. The bounds allow one frame less
    // and two more, from 5.75 to 6.5 s.
    EXPECT_GE(took, 6.0 - kDt);
    EXPECT_LE(took, 6.0 + 2 * kDt);
    StepFrames(2, kDt);
    EXPECT_TRUE(monet->isErrorNetwork);
    EXPECT_EQ(engine::Time::TimeScale(), 0);
    EXPECT_TRUE(log().Contains(LogLevel::Warning, "did not answer within 5 s"));

    // Behind the popup game time stands still; a re-check still gives up, on real time.
    auto* popup = static_cast<PopupNotConnected*>(popups->instances[TypePopup::PopupNoInternet].Get());
    ASSERT_NE(popup, nullptr);
    popup->OnClickBtnCheck();
    // Six seconds cover the re-check's 5 s limit. A limit on game time would not run out here,
    // with the time scale at 0.
    StepSeconds(6, kDt);
    EXPECT_TRUE(Shown(TypePopup::PopupNoInternet));
    // The requests made so far stay unanswered for good. The next press sends a new one, and that
    // one is answered at once.
    probe.silent = false;
    popup->OnClickBtnCheck();
    StepSeconds(1, kDt);
    EXPECT_FALSE(monet->isErrorNetwork);
    EXPECT_FALSE(Shown(TypePopup::PopupNoInternet));
    EXPECT_EQ(engine::Time::TimeScale(), 1);
}

TEST_F(MonetServiceTest, TheFirstSessionEndsWhenTheApplicationPausesOnTheFirstDay) {
    StartPacing();
    ASSERT_TRUE(dataGame->IsFirstSessionPlay());
    // The event with false reports a return to the game and leaves the session open; true ends it.
    monet->OnApplicationPause(false);
    EXPECT_TRUE(dataGame->IsFirstSessionPlay());
    monet->OnApplicationPause(true);
    EXPECT_FALSE(dataGame->IsFirstSessionPlay());
}

// One application pause event reaches every listener: the pacing service ends the first session, and
// the ad network's application-state notifier (the stand-in follows the engine's) runs the foreground
// rule, which finds no app-open ad to show.
TEST_F(MonetServiceTest, OneApplicationPauseEventEndsTheSessionAndConsultsTheForegroundRule) {
    // Has to come before AdmobAdsManager::Instance(), so that the manager starts with this SDK and
    // not with the fixture's.
    IAdNetworkSdk::SetCurrent(nullptr);  // the stand-in, kept until the world goes
    AdmobAdsManager* admob = AdmobAdsManager::Instance();
    StepFrames(2, kDt);
    admob->SetActiveForeground();
    StartPacing();
    ASSERT_TRUE(dataGame->IsFirstSessionPlay());

    engine::Application::SetPaused(true);
    EXPECT_FALSE(dataGame->IsFirstSessionPlay());
    EXPECT_TRUE(log().Contains(LogLevel::Info, "MonetService: the first session ended"));
    // The rule belongs to the return: pausing logs nothing about it, and unpausing below does.
    EXPECT_FALSE(log().Contains("AdmobAdsManager: foreground"));
    engine::Application::SetPaused(false);
    EXPECT_TRUE(log().Contains(LogLevel::Info, "AdmobAdsManager: foreground: no app-open ad to show"));
    EXPECT_FALSE(log().Contains(LogLevel::Error, ""));
}

TEST_F(MonetServiceTest, TheFirstSessionEndsWhenTheProcessQuitsButOnlyOnTheFirstDay) {
    StartPacing();
    // Destroying the component plays the part of the quit. It ends the first session without a
    // pause event and also takes the service out of the locator.
    engine::Destroy(monet->GetGameObject());
    StepFrames(1, kDt);
    EXPECT_FALSE(dataGame->IsFirstSessionPlay());
    EXPECT_EQ(ServiceLocator::TryGet<IMonetService>(), nullptr);

    // Writes the flag straight into the store to reopen the first session, so that the second
    // destroy has something it could change.
    store.SetInt(DataGame::KEY_FIRST_SESSION_PLAY, 1);
    clock.Advance(engine::TimeSpan::FromDays(2));
    auto* later = engine::GameObject::Create("MonetService")->AddComponent<MonetService>();
    StepFrames(1, kDt);
    // Started like the first service, so the day is the difference that matters between the two
    // teardowns.
    later->StartService();
    engine::Destroy(later->GetGameObject());
    StepFrames(1, kDt);
    // Two days on, the teardown leaves the flag as it was: ending the first session is tied to the
    // first day.
    EXPECT_TRUE(dataGame->IsFirstSessionPlay());
}

}  // namespace
