#include "engine/platform/Application.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Log.h"

using namespace engine;

namespace {

class ApplicationTest : public ::testing::Test {
protected:
    void SetUp() override { Log::AddSink(log); }
    void TearDown() override {
        Log::RemoveSink(log);
        Application::ResetForTests();
    }
    std::shared_ptr<CaptureSink> log = std::make_shared<CaptureSink>();
};

TEST_F(ApplicationTest, OpeningAnAddressOnlyLogsIt) {
    Application::OpenURL("market://details?id=" + Application::Identifier());
    const auto lines = log->Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, "Application: OpenURL market://details?id=com.fishing.game");
    EXPECT_EQ(lines[0].level, LogLevel::Info);
}

TEST_F(ApplicationTest, TheNetworkIsReachableUntilSetOtherwiseAndAgainAfterAReset) {
    EXPECT_EQ(Application::InternetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
    Application::SetInternetReachability(NetworkReachability::NotReachable);
    EXPECT_EQ(Application::InternetReachability(), NetworkReachability::NotReachable);
    Application::ResetForTests();
    EXPECT_EQ(Application::InternetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
}

}  // namespace
