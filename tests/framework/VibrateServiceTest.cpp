/*
 * Checks that the vibration setting in the key-value store gates what reaches the device vibrator.
 * The fixture installs an in-memory store, a recording vibrator and a log sink as globals. Tests
 * build the service themselves, because its constructor already acts: it writes the default when
 * the key is absent and looks up the vibrator. Store contents and the vibrator must therefore be
 * set up before that point.
 */
#include "framework/Vibrate/VibrateService.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>

#include "data/Services/DataService.h"
#include "engine/core/Log.h"
#include "engine/platform/RecordingVibrator.h"
#include "engine/store/MemoryStore.h"

namespace {

using Call = engine::RecordingVibrator::Call;

class VibrateServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::KeyValueStore::SetCurrent(&store);
        engine::Vibrator::SetSystemService(vibrator);
        engine::Log::AddSink(log);
    }
    // Undoes the globals set in SetUp; the store pointer must not outlive the fixture that owns
    // the store.
    void TearDown() override {
        engine::Log::RemoveSink(log);
        engine::Vibrator::ResetSystemService();
        engine::KeyValueStore::SetCurrent(nullptr);
    }

    engine::MemoryStore store;
    std::shared_ptr<engine::RecordingVibrator> vibrator = std::make_shared<engine::RecordingVibrator>();
    std::shared_ptr<engine::CaptureSink> log = std::make_shared<engine::CaptureSink>();
};

TEST_F(VibrateServiceTest, AFreshInstallIsOnAndAShortVibrationLasts50Ms) {
    VibrateService service;
    // The fallback of -1 is neither on nor off, so a key that was never written fails the check.
    EXPECT_EQ(store.GetInt("Vibration_Service", -1), 1);
    EXPECT_EQ(store.FlushCount(), 1);
    EXPECT_TRUE(service.IsEnabled());
    service.VibrateShort();
    service.VibrateLong();
    service.VibratePattern({0, 30, 60, 30}, 2);
    // One-shot calls carry a duration, an empty pattern and a repeat of -1; a pattern carries 0 as
    // duration and passes its repeat argument through.
    const std::vector<Call> expected = {{Call::Kind::Vibrate, 50, {}, -1},
                                        {Call::Kind::Vibrate, 200, {}, -1},
                                        {Call::Kind::Pattern, 0, {0, 30, 60, 30}, 2}};
    EXPECT_EQ(vibrator->Calls(), expected);
    EXPECT_TRUE(log->Contains("vibrate 50 ms"));
}

TEST_F(VibrateServiceTest, AStoredSettingIsKeptAndReadAfreshAtEachCall) {
    store.SetInt("Vibration_Service", 0);
    VibrateService service;
    // No flush shows that the constructor leaves an existing setting alone, even when it is off.
    EXPECT_EQ(store.FlushCount(), 0);
    EXPECT_FALSE(service.IsEnabled());
    service.VibrateShort();
    EXPECT_TRUE(vibrator->Calls().empty());

    store.SetInt("Vibration_Service", 1);  // someone else writes it: no cache to go stale
    EXPECT_TRUE(service.IsEnabled());
    // On is not simply any non-zero number: 7 reads as off.
    store.SetInt("Vibration_Service", 7);
    EXPECT_FALSE(service.IsEnabled());
}

// The setting is read by the data services' rule: an exact number in another slot reads as that
// number; anything else is logged once, reads as on, and is kept under a backup key before the next
// change replaces it.
TEST_F(VibrateServiceTest, AStoredSettingOfAnotherKindReadsAsItsNumberOrIsLoggedAndKept) {
    struct Case {
        std::function<void(engine::KeyValueStore&)> store;
        bool enabled;
        bool unreadable;
    };
    // A float 0.0 is exactly 0, so it reads as off. The text "0" is not parsed as a number, and
    // 0.5 and NaN are no whole number, so these three read as on.
    const Case cases[] = {
        {[](auto& s) { s.SetFloat("Vibration_Service", 0.0f); }, false, false},
        {[](auto& s) { s.SetFloat("Vibration_Service", 1.0f); }, true, false},
        {[](auto& s) { s.SetInt("Vibration_Service", 0); }, false, false},
        {[](auto& s) { s.SetString("Vibration_Service", "0"); }, true, true},
        {[](auto& s) { s.SetFloat("Vibration_Service", std::numeric_limits<float>::quiet_NaN()); }, true,
         true},
        {[](auto& s) { s.SetFloat("Vibration_Service", 0.5f); }, true, true},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(index++);
        // Also removes the backup key of the case before, which would otherwise spoil the HasKey
        // check.
        store.DeleteAll();
        log->Clear();
        c.store(store);
        // Copied before the service exists, since SetEnabled replaces the stored value.
        const engine::StoreValue stored = *store.Find("Vibration_Service");
        VibrateService service;
        EXPECT_EQ(service.IsEnabled(), c.enabled);
        // The second read proves that the warning is not repeated on each call.
        EXPECT_EQ(service.IsEnabled(), c.enabled);
        EXPECT_EQ(log->Count("Unreadable value under \"Vibration_Service\""), c.unreadable ? 1 : 0)
            << "logged once";
        service.SetEnabled(true);
        EXPECT_EQ(store.GetInt("Vibration_Service", -1), 1);
        ASSERT_EQ(store.HasKey("Vibration_Service_BACKUP"), c.unreadable);
        if (c.unreadable) {
            // Compared as descriptions, because a NaN never equals itself.
            EXPECT_EQ(DataService::Describe(*store.Find("Vibration_Service_BACKUP")),
                      DataService::Describe(stored));
        }
    }
}

TEST_F(VibrateServiceTest, TurningItOffStoresZeroCancelsAndSilencesEveryVibration) {
    VibrateService service;
    service.VibrateShort();
    service.SetEnabled(false);
    EXPECT_EQ(store.GetInt("Vibration_Service", -1), 0);
    // One flush from the constructor storing the default, one from SetEnabled.
    EXPECT_EQ(store.FlushCount(), 2);
    ASSERT_EQ(vibrator->Calls().size(), 2u);
    EXPECT_EQ(vibrator->Calls()[1].kind, Call::Kind::Cancel);
    EXPECT_TRUE(log->Contains("cancel"));

    vibrator->Clear();
    service.VibrateShort();
    service.VibrateLong();
    service.VibratePattern({0, 10});
    EXPECT_TRUE(vibrator->Calls().empty());
    service.Cancel();  // cancelling needs no permission
    // Cancel reaches the vibrator even while the setting is off, so a vibration can still be
    // ended.
    EXPECT_EQ(vibrator->Calls().size(), 1u);

    service.SetEnabled(true);
    EXPECT_EQ(store.GetInt("Vibration_Service", -1), 1);
    EXPECT_EQ(vibrator->Calls().size(), 1u);  // turning on cancels nothing
    service.VibrateShort();
    // The extra parentheses keep the macro from splitting the braces at their commas.
    EXPECT_EQ(vibrator->Calls().back(), (Call{Call::Kind::Vibrate, 50, {}, -1}));
}

TEST_F(VibrateServiceTest, WithoutAVibratorEveryCallDoesNothing) {
    engine::Vibrator::SetSystemService(nullptr);
    VibrateService service;
    // The recorder is back, yet the service keeps the null it found when built, so nothing may be
    // recorded below.
    engine::Vibrator::SetSystemService(vibrator);  // looked up once, at construction
    service.VibrateShort();
    service.VibrateLong();
    service.VibratePattern({0, 10}, -1);
    service.SetEnabled(false);
    service.Cancel();
    EXPECT_TRUE(vibrator->Calls().empty());
    EXPECT_FALSE(log->Contains("vibrate"));
    EXPECT_EQ(store.GetInt("Vibration_Service", -1), 0);  // the setting is still kept
}

}  // namespace
