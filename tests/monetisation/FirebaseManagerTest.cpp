/*
 * Drives FirebaseManager through start, dependency check, fetch, read and activation, and checks
 * the static RemoteConfig values after the steps that matter. The fake analytics SDK holds back
 * each answer, so a test can stop between two steps and see what has happened so far. The read
 * takes values that were already active when the fetch is answered; freshly fetched ones are
 * activated afterwards and leave the current values alone. RemoteConfig and the unit list in the
 * settings outlive a manager, so tests that loop reset the state they changed and destroy the
 * manager before the next pass.
 */
#include "monetisation/RemoteConfig/FirebaseManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include "MonetisationFixture.h"
#include "engine/core/GameObject.h"
#include "monetisation/NativeAds/TirvaneNativeAdsManager.h"
#include "monetisation/Sdk/AnalyticsSdkStandIn.h"

namespace {

using engine::LogLevel;
using monet_test::RemoteConfigValues;

// A full server configuration, every value away from its default.
const std::map<std::string, std::string> kFullConfig = {
    {"camp_time_inter", "30"},
    {"camp_time_inter_trigger", "31.9"},
    {"camp_time_inter_trigger_D0_S2", "-32.9"},
    {"camp_time_inter_trigger_D1", " 33 "},
    {"show_popup_try_rod_when_catch_fail_at", "4"},
    {"camp_time_popup_reward_rod", "1e2"},
    {"time_auto_inter", "+35"},
    {"time_auto_inter_1", "36"},
    {"enable_banner_or_native", "true"},
    {"enable_inter_or_appopen", "FALSE"},
    {"enable_banner_admob_or_max", "0"},
    {"enable_mrec_or_native", "off"},
    {"enable_popup_native", "yes"},
    {"origin_price_localize_remove_ads", "4.99"},
    {"ads_native_ids", R"({"ads_ids":["remote-0","remote-1"]})"},
};

// Adds the steps that bring a manager to a known point, and the expected built-in values. The fake
// SDKs, the log, the settings and the saved defaults come from the base fixture.
class FirebaseManagerTest : public monet_test::MonetisationFixture {
protected:
    // Returns with Start done and the dependency check still unanswered, so a test can hook
    // callbacks or change the fake before going on.
    FirebaseManager* Create() {
        manager = engine::GameObject::Create("FirebaseManager")->AddComponent<FirebaseManager>();
        StepFrames(1);  // Start
        return manager.Get();
    }
    // Start, dependencies, fetch: the read happens with the fetch's answer.
    void RunToRead() {
        // Activation is left pending on a successful fetch. Whatever analytics.active holds at
        // this moment is what the manager reads, so tests fill it first.
        Create();
        analytics.AnswerDependencies();
        analytics.AnswerFetch();
    }
    // Covers the numbers, the booleans and the price, but not the native unit list, which tests
    // check through UnitList.
    static void ExpectDefaults() {
        EXPECT_EQ(RemoteConfig::camp_time_inter, 45);
        EXPECT_EQ(RemoteConfig::camp_time_inter_trigger, 45);
        EXPECT_EQ(RemoteConfig::camp_time_inter_trigger_D0_S2, 60);
        EXPECT_EQ(RemoteConfig::camp_time_inter_trigger_D1, 45);
        EXPECT_EQ(RemoteConfig::show_popup_try_rod_when_catch_fail_at, 2);
        EXPECT_EQ(RemoteConfig::camp_time_popup_reward_rod, 120);
        EXPECT_EQ(RemoteConfig::time_auto_inter, 45);
        EXPECT_EQ(RemoteConfig::time_auto_inter_1, 90);
        ExpectDefaultsFromBooleansOn();
    }
    static void ExpectDefaultsFromBooleansOn() {
        EXPECT_FALSE(RemoteConfig::enable_banner_or_native);
        EXPECT_TRUE(RemoteConfig::enable_inter_or_appopen);
        EXPECT_TRUE(RemoteConfig::enable_banner_admob_or_max);
        EXPECT_TRUE(RemoteConfig::enable_mrec_or_native);
        EXPECT_FALSE(RemoteConfig::enable_popup_native);
        // Compared with a small tolerance, since 9.99 has no exact float form.
        EXPECT_FLOAT_EQ(RemoteConfig::origin_price_localize_remove_ads, 9.99f);
    }
    // Returns a copy, so a result taken earlier does not follow a later swap of the list.
    std::vector<std::string> UnitList() { return Settings()->lstNativeAdsID; }

    engine::Ref<FirebaseManager> manager;
};

// No manager is created here, so these values come from the static initial state and not from a
// read that fell back.
TEST_F(FirebaseManagerTest, DefaultsAreTheBuiltInValues) {
    ExpectDefaults();
    EXPECT_FALSE(RemoteConfig::open_game);
    EXPECT_FALSE(RemoteConfig::IsFetchRemoteComplete);
    EXPECT_EQ(UnitList(), (std::vector<std::string>{"native-ad-unit-0", "native-ad-unit-1"}));
}

// Comparing the full call list after each step shows that collection and the fetch wait for the
// dependency answer and do not start alongside it.
TEST_F(FirebaseManagerTest, StartChecksDependenciesThenFetchesWithNoCache) {
    FirebaseManager* firebase = Create();
    EXPECT_TRUE(RemoteConfig::open_game);
    EXPECT_EQ(firebase->dependencyStatus, DependencyStatus::UnavailableOther);
    EXPECT_EQ(analytics.calls, std::vector<std::string>{"dependencies"});

    analytics.AnswerDependencies();
    EXPECT_EQ(firebase->dependencyStatus, DependencyStatus::Available);
    // The 0 is the cache expiration in seconds, so an earlier fetch result is not reused.
    EXPECT_EQ(analytics.calls, (std::vector<std::string>{"dependencies", "collection on", "fetch 0"}));
}

TEST_F(FirebaseManagerTest, ASecondCopyDestroysItselfAndStartsNothing) {
    FirebaseManager* first = Create();
    auto* second = engine::GameObject::Create("Copy")->AddComponent<FirebaseManager>();
    // Checked before another frame runs: the copy is already marked for destruction when
    // AddComponent returns. The two frames after it give a Start the chance to run, and the call
    // list still shows one dependency check.
    EXPECT_TRUE(second->GetGameObject()->IsDestroying());
    StepFrames(2);
    EXPECT_EQ(FirebaseManager::Instance(), first);
    EXPECT_EQ(analytics.calls, std::vector<std::string>{"dependencies"});
}

TEST_F(FirebaseManagerTest, AnUnavailableSdkLogsAndKeepsEveryDefault) {
    analytics.status = DependencyStatus::UnavailableMissing;
    // Usable values are put in place on purpose. If the manager read them despite the failed
    // check, the defaults below would change.
    analytics.active = kFullConfig;
    FirebaseManager* firebase = Create();
    analytics.AnswerDependencies();

    EXPECT_EQ(firebase->dependencyStatus, DependencyStatus::UnavailableMissing);
    EXPECT_TRUE(log().Contains(LogLevel::Error, "fail init firebase"));
    EXPECT_EQ(analytics.calls, std::vector<std::string>{"dependencies"});
    ExpectDefaults();
}

// First launch: nothing was activated before, so even a successful fetch leaves every default for the run.
TEST_F(FirebaseManagerTest, FirstLaunchKeepsDefaultsEvenWhenTheFetchSucceeds) {
    // Only the server side is filled and the active map stays empty, as on a device that has not
    // activated anything.
    analytics.fetched = kFullConfig;
    int raised = 0;
    // Hooked after Start but before any answer, so no completion can be missed.
    Create()->OnFetchRemoteComplete = [&raised] { ++raised; };
    analytics.AnswerDependencies();
    analytics.AnswerFetch();
    // Activation has been asked for but not answered, so the completion callback must not have run
    // yet.
    EXPECT_EQ(analytics.calls.back(), "activate");
    ExpectDefaults();
    EXPECT_EQ(UnitList()[0], "native-ad-unit-0");
    // This text is logged at the end of a full read. Its absence shows that the read stopped
    // early, here at the first key.
    EXPECT_FALSE(log().Contains("****time_auto_inter****"));
    EXPECT_EQ(raised, 0);

    // The answer makes the fetched map active and then runs the manager's continuation, which
    // copies it into remoteConfigDic and raises the callback once. The RemoteConfig fields are not
    // read again.
    analytics.AnswerActivation();
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(manager->remoteConfigDic, kFullConfig);
    ExpectDefaults();  // effective from the next launch
    EXPECT_FALSE(log().Contains(LogLevel::Error, ""));
}

TEST_F(FirebaseManagerTest, ValuesActivatedEarlierAreReadWhetherOrNotTheFetchSucceeds) {
    // Both passes expect the same values; the fetch result changes only whether activation is
    // requested.
    for (bool fetchSucceeds : {true, false}) {
        SCOPED_TRACE(fetchSucceeds);
        // The previous pass left server values in static state. Without the reset, the second pass
        // could succeed without reading anything.
        defaults.Restore();
        Settings()->lstNativeAdsID = {"native-ad-unit-0", "native-ad-unit-1"};
        log().Clear();
        analytics.calls.clear();
        analytics.fetchSucceeds = fetchSucceeds;
        analytics.active = kFullConfig;
        RunToRead();

        // Compares two booleans, so it also fails if activation is requested after a failed fetch.
        EXPECT_EQ(analytics.calls.back() == "activate", fetchSucceeds);
        EXPECT_EQ(RemoteConfig::camp_time_inter, 30);
        EXPECT_EQ(RemoteConfig::camp_time_inter_trigger, 31);  // toward zero
        // "-32.9" tells truncation from rounding down, which would give -33.
        EXPECT_EQ(RemoteConfig::camp_time_inter_trigger_D0_S2, -32);
        // The configured text is " 33 ", so spaces around a number are accepted; below, "1e2"
        // gives 100 and "+35" gives 35.
        EXPECT_EQ(RemoteConfig::camp_time_inter_trigger_D1, 33);
        EXPECT_EQ(RemoteConfig::show_popup_try_rod_when_catch_fail_at, 4);
        EXPECT_EQ(RemoteConfig::camp_time_popup_reward_rod, 100);
        EXPECT_EQ(RemoteConfig::time_auto_inter, 35);
        EXPECT_EQ(RemoteConfig::time_auto_inter_1, 36);
        // The five booleans are written "true", "FALSE", "0", "off" and "yes", which covers letter
        // case and the word and digit forms.
        EXPECT_TRUE(RemoteConfig::enable_banner_or_native);
        EXPECT_FALSE(RemoteConfig::enable_inter_or_appopen);
        EXPECT_FALSE(RemoteConfig::enable_banner_admob_or_max);
        EXPECT_FALSE(RemoteConfig::enable_mrec_or_native);
        EXPECT_TRUE(RemoteConfig::enable_popup_native);
        EXPECT_FLOAT_EQ(RemoteConfig::origin_price_localize_remove_ads, 4.99f);
        EXPECT_EQ(UnitList(), (std::vector<std::string>{"remote-0", "remote-1"}));
        // Two closing lines share this label, one ending in the price and one in a boolean, so the
        // value is part of the search.
        EXPECT_TRUE(log().Contains(LogLevel::Warning, "****time_auto_inter****4.99"));
        EXPECT_TRUE(log().Contains(LogLevel::Warning, "****time_auto_inter****False"));
        // The manager keeps a single instance, so the old one has to be gone before the next pass
        // or the new one would destroy itself as a copy.
        engine::Destroy(manager->GetGameObject());
        StepFrames(1);
    }
}

// A key without a usable value stops the read: it and every later key keep their values.
TEST_F(FirebaseManagerTest, AMissingOrUnreadableKeyStopsTheRead) {
    struct Case {
        const char* name;
        const char* key;
        std::optional<std::string> value;  // nullopt: the key is absent
    };
    // The broken keys sit at different depths of the read: positions 8, 3, 7, 11 and 13 of the
    // order below. They cover absent keys as well as text that cannot be parsed.
    const Case cases[] = {
        {"server lacks the first boolean", "enable_banner_or_native", std::nullopt},
        {"a timing that is no number", "camp_time_inter_trigger_D1", "soon"},
        {"an empty number", "time_auto_inter_1", ""},
        {"a boolean that is no boolean", "enable_mrec_or_native", "maybe"},
        {"no price", "origin_price_localize_remove_ads", std::nullopt},
    };
    // The order in which the manager reads the keys. A key's position here decides which value it
    // should have, so this list, the indexes passed to expectKey and the manager's read must
    // agree.
    const std::vector<std::string> order = {"camp_time_inter",
                                            "camp_time_inter_trigger",
                                            "camp_time_inter_trigger_D0_S2",
                                            "camp_time_inter_trigger_D1",
                                            "show_popup_try_rod_when_catch_fail_at",
                                            "camp_time_popup_reward_rod",
                                            "time_auto_inter",
                                            "time_auto_inter_1",
                                            "enable_banner_or_native",
                                            "enable_inter_or_appopen",
                                            "enable_banner_admob_or_max",
                                            "enable_mrec_or_native",
                                            "enable_popup_native",
                                            "origin_price_localize_remove_ads",
                                            "ads_native_ids"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        defaults.Restore();
        log().Clear();
        // Starts from the complete configuration so that the key changed below is the sole reason
        // for the read to stop.
        analytics.active = kFullConfig;
        if (c.value)
            analytics.active[c.key] = *c.value;
        else
            analytics.active.erase(c.key);
        RunToRead();

        // Captures the current RemoteConfig values when constructed, so the checks below work on
        // one snapshot.
        const RemoteConfigValues after;
        // For "camp_time_inter_trigger_D1" this is 3: keys 0 to 2 must hold server values, and key
        // 3 and those after it their defaults.
        const size_t stop = std::find(order.begin(), order.end(), c.key) - order.begin();
        // The parameters are auto because the same check serves integers, booleans and the float
        // price.
        auto expectKey = [&](size_t index, auto actual, auto serverValue, auto defaultValue) {
            SCOPED_TRACE(order[index]);
            if (index < stop)
                EXPECT_EQ(actual, serverValue);
            else
                EXPECT_EQ(actual, defaultValue);
        };
        expectKey(0, after.camp_time_inter, 30, 45);
        expectKey(1, after.camp_time_inter_trigger, 31, 45);
        expectKey(2, after.camp_time_inter_trigger_D0_S2, -32, 60);
        expectKey(3, after.camp_time_inter_trigger_D1, 33, 45);
        expectKey(4, after.show_popup_try_rod_when_catch_fail_at, 4, 2);
        expectKey(5, after.camp_time_popup_reward_rod, 100, 120);
        expectKey(6, after.time_auto_inter, 35, 45);
        expectKey(7, after.time_auto_inter_1, 36, 90);
        expectKey(8, after.enable_banner_or_native, true, false);
        expectKey(9, after.enable_inter_or_appopen, false, true);
        expectKey(10, after.enable_banner_admob_or_max, false, true);
        expectKey(11, after.enable_mrec_or_native, false, true);
        expectKey(12, after.enable_popup_native, true, false);
        // The furthest stop among the cases is 13, the price itself, so the default is expected
        // here in every case.
        expectKey(13, after.origin_price_localize_remove_ads, 4.99f, 9.99f);
        // The unit list is read last, so a stop at any of these keys leaves it untouched.
        EXPECT_EQ(UnitList()[0], "native-ad-unit-0");
        EXPECT_FALSE(log().Contains("****time_auto_inter****"));
        // Stopping at an unusable key is treated as normal and must not be logged as an error.
        EXPECT_FALSE(log().Contains(LogLevel::Error, ""));
        engine::Destroy(manager->GetGameObject());
        StepFrames(1);
    }
}

TEST_F(FirebaseManagerTest, TheNativeUnitListIsReplacedOnlyByAListOfTheSameLengthWithNoEmptyId) {
    struct Case {
        const char* text;
        std::vector<std::string> expected;
        // Whether the text must also log an error that names the key; leaving the list alone is
        // not always one.
        bool error;
    };
    const std::vector<std::string> original = {"native-ad-unit-0", "native-ad-unit-1"};
    // A well-formed list of another length, such as one or three ids for two slots, is ignored
    // quietly. Text that is no JSON, a value that is no array and a blank id are errors, and an id
    // of one space counts as blank. One bad id rejects the whole list, so "a" is not taken from
    // ["a",""].
    const Case cases[] = {
        {R"({"ads_ids":["a","b"]})", {"a", "b"}, false}, {R"({"ads_ids":[]})", original, false},
        {R"({"ads_ids":["a"]})", original, false},       {R"({"ads_ids":["a","b","c"]})", original, false},
        {R"({"ads_ids":"a"})", original, true},          {"not json", original, true},
        {R"({"ads_ids":["",""]})", original, true},      {R"({"ads_ids":["a",""]})", original, true},
        {R"({"ads_ids":["a"," "]})", original, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        defaults.Restore();
        // The first case swaps the list, so without this reset the later cases would start from
        // "a" and "b".
        Settings()->lstNativeAdsID = original;
        log().Clear();
        analytics.active = kFullConfig;
        analytics.active["ads_native_ids"] = c.text;
        RunToRead();
        EXPECT_EQ(UnitList(), c.expected);
        // Equality with the flag checks both directions: an expected error must be there, and a
        // quiet case must log none.
        EXPECT_EQ(log().Contains(LogLevel::Error, "ads_native_ids"), c.error);
        // The read goes on to its closing lines either way.
        EXPECT_TRUE(log().Contains(LogLevel::Warning, "****time_auto_inter****False"));
        engine::Destroy(manager->GetGameObject());
        StepFrames(1);
    }
}

// The swapped list reaches the native-ad package with its next request.
TEST_F(FirebaseManagerTest, ASwappedUnitListTakesEffectWithTheNextNativeRequest) {
    // Created before the read, so the new id must reach a package that already exists and not just
    // one that starts afterwards.
    auto* natives = engine::GameObject::Create("Natives")->AddComponent<TirvaneNativeAdsManager>();
    analytics.active = kFullConfig;
    RunToRead();
    // Unit 1 picks the second entry: "native-ad-unit-1" before the swap, "remote-1" after it.
    natives->RequestNativeAdsByUnit(1, TirvaneNativeAdsManager::NativeAdsCallback([](auto) {}));
    // Stops the test when no loader was made, because back() on an empty vector is undefined.
    ASSERT_FALSE(nativeAds.loaders.empty());
    EXPECT_EQ(nativeAds.loaders.back().unit, "remote-1");
}

TEST_F(FirebaseManagerTest, LogEventSendsANamedEventWithoutParameters) {
    // The dependency check is still unanswered at this point, so the event is sent without waiting
    // for it.
    Create()->LogEvent("reward_unlock_rod");
    ASSERT_EQ(analytics.events.size(), 1u);
    EXPECT_EQ(analytics.events[0].name, "reward_unlock_rod");
    EXPECT_TRUE(analytics.events[0].parameters.empty());
}

// The build's own stand-in: available, the fetch fails, nothing active; no error in a normal run.
TEST_F(FirebaseManagerTest, WithTheStandInEveryDefaultStaysAndNothingIsAnError) {
    // Must come before Create, because Start already calls the current SDK.
    IAnalyticsSdk::SetCurrent(nullptr);
    FirebaseManager* firebase = Create();
    StepFrames(3);
    EXPECT_EQ(firebase->dependencyStatus, DependencyStatus::Available);
    EXPECT_TRUE(RemoteConfig::open_game);
    ExpectDefaults();
    // The first key is reported at Info level, quotes included, so a run without remote values
    // still leaves a trace.
    EXPECT_TRUE(log().Contains(LogLevel::Info, "\"camp_time_inter\""));
    EXPECT_FALSE(log().Contains(LogLevel::Error, ""));
}

// A values file stands in for the server: its values are read at start as the active ones; a file that
// cannot be parsed is an error that leaves every default.
struct ValuesFileCase {
    // Used in the file name and as the test's name suffix, where GoogleTest accepts letters,
    // digits and underscores but no spaces.
    const char* name;
    const char* text;
    bool read;
};

// Derives from the plain fixture for its helpers and takes GoogleTest's parameter interface beside
// it, since that fixture is not parameterised.
class StandInValuesFileTest : public FirebaseManagerTest,
                              public ::testing::WithParamInterface<ValuesFileCase> {
protected:
    StandInValuesFileTest() {
        // The case name and process id keep test processes running at the same time from
        // overwriting or removing each other's files.
        path = std::filesystem::temp_directory_path() / ("fishing-remote-" + std::string(GetParam().name) +
                                                         "-" + std::to_string(::getpid()) + ".json");
        // The temporary stream closes at the end of this statement, so the whole text is on disk
        // before the test loads it.
        std::ofstream(path) << GetParam().text;
    }
    // Runs after a failed assertion as well, so the file does not stay behind.
    ~StandInValuesFileTest() override { std::filesystem::remove(path); }
    std::filesystem::path path;
};

TEST_P(StandInValuesFileTest, TheFileGivesTheActiveValuesOfTheRun) {
    AnalyticsSdkStandIn standIn;
    EXPECT_EQ(standIn.LoadValuesFile(path), GetParam().read);
    // The values are loaded and the SDK is put in place before the manager exists, so its first
    // read already finds them.
    IAnalyticsSdk::SetCurrent(&standIn);
    Create();
    StepFrames(3);
    if (GetParam().read) {
        // 45 is also the default, so this line alone proves little; the booleans, the price and
        // the unit list below differ from their defaults and show that the file was read.
        EXPECT_EQ(RemoteConfig::camp_time_inter, 45);
        EXPECT_TRUE(RemoteConfig::enable_banner_or_native);
        EXPECT_TRUE(RemoteConfig::enable_popup_native);
        EXPECT_FALSE(RemoteConfig::enable_mrec_or_native);
        EXPECT_FLOAT_EQ(RemoteConfig::origin_price_localize_remove_ads, 4.99f);
        EXPECT_EQ(UnitList(), (std::vector<std::string>{"remote-0", "remote-1"}));
        EXPECT_EQ(standIn.GetLastFetchStatus(), LastFetchStatus::Success);
        EXPECT_FALSE(log().Contains(LogLevel::Error, ""));
    } else {
        // A rejected file must leave no partial result: the broken text names camp_time_inter, yet
        // all the defaults hold.
        ExpectDefaults();
        EXPECT_TRUE(log().Contains(LogLevel::Error, "[RemoteConfig] no remote values from"));
        EXPECT_EQ(standIn.GetLastFetchStatus(), LastFetchStatus::Failure);
    }
}

// The full file uses JSON numbers, booleans and a nested object where the fake server sends
// strings, so the loader has to turn them into values the manager can read. The two bad files fail
// differently: one is cut off in the middle, the other is valid JSON but an array.
INSTANTIATE_TEST_SUITE_P(
    Files, StandInValuesFileTest,
    ::testing::Values(
        ValuesFileCase{
            "Full",
            R"({"camp_time_inter": 45, "camp_time_inter_trigger": 45, "camp_time_inter_trigger_D0_S2": 60,
                          "camp_time_inter_trigger_D1": 45, "show_popup_try_rod_when_catch_fail_at": 2,
                          "camp_time_popup_reward_rod": 120, "time_auto_inter": 45, "time_auto_inter_1": 90,
                          "enable_banner_or_native": true, "enable_inter_or_appopen": true,
                          "enable_banner_admob_or_max": true, "enable_mrec_or_native": false,
                          "enable_popup_native": true, "origin_price_localize_remove_ads": 4.99,
                          "ads_native_ids": {"ads_ids": ["remote-0", "remote-1"]}})",
            true},
        ValuesFileCase{"Broken", R"({"camp_time_inter": )", false},
        ValuesFileCase{"NotAnObject", "[1, 2]", false}),
    [](const ::testing::TestParamInfo<ValuesFileCase>& p) { return p.param.name; });

}  // namespace
