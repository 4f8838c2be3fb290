/*
 * Checks the process-wide Vibrator service in two forms: the default one, which logs each request,
 * and a recording replacement, which also keeps the calls for comparison. The fixture resets the
 * service after each test, so that a replacement or a null service does not carry over.
 */
#include "engine/platform/Vibrator.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/platform/RecordingVibrator.h"

using namespace engine;

namespace {

class VibratorTest : public ::testing::Test {
protected:
    void SetUp() override { Log::AddSink(log); }
    void TearDown() override {
        Log::RemoveSink(log);
        Vibrator::ResetSystemService();
    }
    std::shared_ptr<CaptureSink> log = std::make_shared<CaptureSink>();
};

TEST_F(VibratorTest, TheStandInLogsWhatThePhoneWouldDo) {
    auto vibrator = Vibrator::GetSystemService();
    ASSERT_NE(vibrator, nullptr);
    vibrator->Vibrate(50);
    vibrator->Vibrate({0, 50, 100}, -1);
    vibrator->Cancel();
    const auto lines = log->Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].text, "vibrate 50 ms");
    EXPECT_EQ(lines[1].text, "vibrate pattern [0, 50, 100] repeat -1");
    EXPECT_EQ(lines[2].text, "cancel");
    EXPECT_EQ(lines[0].level, LogLevel::Info);
}

TEST_F(VibratorTest, TheSystemServiceCanBeReplacedOrTakenAwayAndReset) {
    auto recording = std::make_shared<RecordingVibrator>();
    Vibrator::SetSystemService(recording);
    Vibrator::GetSystemService()->Vibrate(200);
    Vibrator::GetSystemService()->Vibrate({10, 20}, 1);
    Vibrator::GetSystemService()->Cancel();
    using Call = RecordingVibrator::Call;
    // Fields that a call does not use hold fixed values: Vibrate(200) is kept with an empty
    // pattern and repeat -1, and the pattern call with a duration of 0.
    const std::vector<Call> expected = {{Call::Kind::Vibrate, 200, {}, -1},
                                        {Call::Kind::Pattern, 0, {10, 20}, 1},
                                        {Call::Kind::Cancel, 0, {}, -1}};
    EXPECT_EQ(recording->Calls(), expected);
    EXPECT_TRUE(log->Contains("vibrate 200 ms"));  // records and still logs

    Vibrator::SetSystemService(nullptr);
    // Null is kept as "no service" and does not bring back the default, so callers have to test
    // the pointer.
    EXPECT_EQ(Vibrator::GetSystemService(), nullptr);
    Vibrator::ResetSystemService();
    EXPECT_NE(Vibrator::GetSystemService(), nullptr);
    // The local pointer still owns the recorder, so a new service cannot share its address by
    // chance.
    EXPECT_NE(Vibrator::GetSystemService(), recording);
}

}  // namespace
