/*
 * Checks the static Application class by its visible effects: the lines it logs, the reachability
 * it answers and the pause callbacks it fires. Application's state is shared by the whole process,
 * so the fixture resets it after each test, and a capture sink made for each test keeps one test's
 * log lines out of the next.
 */
#include "engine/platform/Application.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"

using namespace engine;

namespace {

class ApplicationTest : public ::testing::Test {
protected:
    void SetUp() override { Log::AddSink(log); }
    // gtest runs this even when an ASSERT ended the test early, so a pinned reachability or a
    // paused state does not reach the next test.
    void TearDown() override {
        Log::RemoveSink(log);
        Application::ResetForTests();
    }
    std::shared_ptr<CaptureSink> log = std::make_shared<CaptureSink>();
};

TEST_F(ApplicationTest, OpeningAnAddressOnlyLogsIt) {
    Application::OpenURL("market://details?id=" + Application::Identifier());
    const auto lines = log->Lines();
    // An exact count also shows that Identifier() logs nothing, and stopping here keeps lines[0]
    // from being read out of an empty vector.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, "Application: OpenURL market://details?id=com.fishing.game");
    EXPECT_EQ(lines[0].level, LogLevel::Info);
}

TEST_F(ApplicationTest, APinnedAnswerWinsUntilTheDeviceIsAskedAgain) {
    Application::SetInternetReachability(NetworkReachability::NotReachable);
    EXPECT_EQ(Application::InternetReachability(), NetworkReachability::NotReachable);
    Application::UseDeviceReachability();
    // The device's answer depends on the machine, so it is compared with a direct query and not
    // with a fixed value.
    EXPECT_EQ(Application::InternetReachability(), Application::DeviceReachability());
    Application::ResetForTests();
    EXPECT_EQ(Application::InternetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
}

// Run by the CTest test "no_network_namespace" inside `unshare -n`, where only loopback exists (and is
// down); skipped elsewhere.
TEST_F(ApplicationTest, WithOnlyLoopbackTheDeviceReportsNoNetwork) {
    if (!std::getenv("FISHING_ONLY_LOOPBACK")) GTEST_SKIP() << "runs inside a network namespace only";
    EXPECT_EQ(Application::DeviceReachability(), NetworkReachability::NotReachable);
    Application::UseDeviceReachability();
    EXPECT_EQ(Application::InternetReachability(), NetworkReachability::NotReachable);
}

// Pause changes reach every listener in the order they were added, once per change; a repeated state
// says nothing, and a removed listener hears no more.
TEST_F(ApplicationTest, PauseChangesReachEveryListenerOncePerChange) {
    std::vector<std::string> heard;
    int first = Application::AddPauseListener(
        Application::PauseListener([&](bool paused) { heard.push_back(paused ? "a:bg" : "a:fg"); }));
    int second = Application::AddPauseListener(
        Application::PauseListener([&](bool paused) { heard.push_back(paused ? "b:bg" : "b:fg"); }));
    EXPECT_FALSE(Application::IsPaused());
    Application::SetPaused(false);
    Application::SetPaused(true);
    Application::SetPaused(true);
    EXPECT_TRUE(Application::IsPaused());
    Application::RemovePauseListener(first);
    Application::SetPaused(false);
    // Both lambdas hold the local vector by reference, so neither may stay registered once it is
    // gone.
    Application::RemovePauseListener(second);
    EXPECT_EQ(heard, (std::vector<std::string>{"a:bg", "b:bg", "b:fg"}));
    EXPECT_TRUE(log->Contains(LogLevel::Info, "Application: sent to the background"));
    EXPECT_TRUE(log->Contains(LogLevel::Info, "Application: back in the foreground"));
}

}  // namespace
