/*
 * Drives the consent manager against the fixture's scripted consent SDK and checks the requests
 * sent, the answer passed on and the lines logged. Some tests call the check directly and play the
 * SDK's part, AnswerUpdate first and AnswerForm after it. Two others step frames so that the
 * component starts the check itself. The direct tests step no frames, so the delayed automatic
 * check adds nothing to their request counts.
 */
#include "monetisation/Consent/UMPManager.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "MonetisationFixture.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

namespace {

using engine::LogLevel;

class UMPManagerTest : public monet_test::MonetisationFixture {
protected:
    UMPManager* Create(bool isTest = false) {
        // Start waits for the first stepped frame, so the fields set below are in place before it
        // runs.
        auto* ump = engine::GameObject::Create("UMPManager")->AddComponent<UMPManager>();
        ump->isTest = isTest;
        ump->testDeviceHashIDs = {"HASH-A", "HASH-B"};
        return ump;
    }
    // Runs the check directly, keeping what the callback receives.
    void Check(UMPManager* ump) {
        ump->CheckConsent(engine::Delegate<void(bool)>([this](bool canRequest) { answer = canRequest; }));
    }
    std::optional<bool> answer;
};

TEST_F(UMPManagerTest, TheCheckStartsHalfASecondOfScaledTimeAfterStart) {
    Create();
    StepFrames(1, 0.25f);  // Start, and the first frame of the wait
    // The 5 seconds stepped at scale 0 add nothing to the wait. After the Start frame it takes two
    // unpaused frames, 2 x 0.25 = 0.5, so the first one must still find no request.
    engine::Time::SetTimeScale(0);
    StepSeconds(5, 0.25f);
    EXPECT_TRUE(consent.updates.empty());
    engine::Time::SetTimeScale(1);
    StepFrames(1, 0.25f);
    EXPECT_TRUE(consent.updates.empty());
    StepFrames(1, 0.25f);
    ASSERT_EQ(consent.updates.size(), 1u);
    EXPECT_FALSE(consent.updates[0].debugSettings.has_value());
    EXPECT_EQ(consent.resets, 0);
}

TEST_F(UMPManagerTest, TestModeResetsAndAsksWithTheEeaGeographyAndTestDevices) {
    Check(Create(true));
    EXPECT_EQ(consent.resets, 1);
    ASSERT_EQ(consent.updates.size(), 1u);
    ASSERT_TRUE(consent.updates[0].debugSettings.has_value());
    EXPECT_EQ(consent.updates[0].debugSettings->debugGeography, DebugGeography::EEA);
    EXPECT_EQ(consent.updates[0].debugSettings->testDeviceHashedIds,
              (std::vector<std::string>{"HASH-A", "HASH-B"}));
}

TEST_F(UMPManagerTest, TheAnswerAfterTheFormIsWhetherAdsMayBeRequested) {
    for (bool canRequest : {true, false}) {
        SCOPED_TRACE(canRequest);
        log().Clear();
        // Both passes share one fixture. An answer left from the first would fail the check below
        // that nothing arrives before the form is answered.
        answer.reset();
        consent.canRequestAds = canRequest;
        Check(Create());
        consent.AnswerUpdate(std::nullopt);
        EXPECT_FALSE(answer.has_value());  // the form is shown first, when required
        consent.AnswerForm(std::nullopt);
        EXPECT_EQ(answer, canRequest);
        EXPECT_TRUE(log().Contains(LogLevel::Info, std::string("ConsentInformation.CanRequestAds: ") +
                                                       (canRequest ? "True" : "False")));
    }
}

TEST_F(UMPManagerTest, ConsentErrorsAreLoggedAndCountAsPermission) {
    // With permission denied here, an answer of true can come from the error path alone.
    consent.canRequestAds = false;
    Check(Create());
    consent.AnswerUpdate("update refused");
    EXPECT_EQ(answer, true);
    EXPECT_TRUE(log().Contains(LogLevel::Error, "update refused"));
    EXPECT_EQ(consent.formRequests, 0);

    answer.reset();
    Check(Create());
    consent.AnswerUpdate(std::nullopt);
    consent.AnswerForm("form failed");
    EXPECT_EQ(answer, true);
    EXPECT_TRUE(log().Contains(LogLevel::Error, "form failed"));
    EXPECT_FALSE(log().Contains("ConsentInformation.CanRequestAds"));
}

TEST_F(UMPManagerTest, InstanceIsTheFirstThatWoke) {
    UMPManager* first = Create();
    Create();
    EXPECT_EQ(UMPManager::Instance(), first);
}

// The build's own stand-in: no form is required and ads may be requested.
TEST_F(UMPManagerTest, WithTheStandInTheRunIsAllowedAdsWithoutAnError) {
    IConsentSdk::SetCurrent(nullptr);
    Create();
    // Two seconds comfortably cover the half-second delay before the check.
    StepSeconds(2, 0.25f);
    EXPECT_TRUE(log().Contains(LogLevel::Info, "ConsentInformation.CanRequestAds: True"));
    EXPECT_FALSE(log().Contains(LogLevel::Error, ""));
}

}  // namespace
