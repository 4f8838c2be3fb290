/*
 * Drives the two clouds of a UICloud through opening and closing and checks where they end and
 * when the completions run. The fixture places them 1884 to either side of the centre and stops
 * scaled time; opening brings them to 241 past it. Each completion writes to the journal, so its
 * contents show both the order and the number of calls.
 */
#include "ui/Common/UICloud.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/time/Time.h"
#include "tests/ui/Common/UiCommonFixture.h"

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

namespace {

class UICloudTest : public uitest::UiCommonFixture {
protected:
    UICloudTest() {
        GameObject* object = CreateUi("Clouds");
        cloudL = CreateUi("CloudL", object->GetTransform())->GetTransform();
        cloudR = CreateUi("CloudR", object->GetTransform())->GetTransform();
        cloudL->SetLocalPosition({-1884, 0, 0});
        cloudR->SetLocalPosition({1884, 0, 0});
        clouds = object->AddComponent<UICloud>();
        clouds->cloud_l = cloudL;
        clouds->cloud_r = cloudR;
        engine::Time::SetTimeScale(0);  // the slides run on real time
    }

    Transform* cloudL = nullptr;
    Transform* cloudR = nullptr;
    UICloud* clouds = nullptr;
    // Completions in the order they ran.
    std::vector<std::string> journal;
};

TEST_F(UICloudTest, OpenSlidesTogetherOnRealTimeAndCompletesOnce) {
    clouds->OnOpen([&] { journal.push_back("open"); }, "unused");
    StepFrames(19, uitest::kDt);  // 0.297 s
    EXPECT_TRUE(journal.empty());
    EXPECT_LT(cloudL->LocalPosition().x, 241);

    // The 20th frame reaches 20 / 64 = 0.3125 s. Both clouds must be on their end positions and
    // the completion must have run within that same frame.
    StepFrames(1, uitest::kDt);
    EXPECT_EQ(cloudL->LocalPosition(), (Vector3{241, 0, 0}));
    EXPECT_EQ(cloudR->LocalPosition(), (Vector3{-241, 0, 0}));
    EXPECT_EQ(journal, (std::vector<std::string>{"open"}));

    // As many frames again, to catch a completion that repeats.
    StepFrames(20, uitest::kDt);
    EXPECT_EQ(journal.size(), 1u);
}

TEST_F(UICloudTest, CloseDuringOpenFinishesTheOpenFirstThenSlidesApart) {
    clouds->OnOpen([&] { journal.push_back("open"); });
    StepFrames(5, uitest::kDt);

    // No frame is stepped before the checks: OnClose itself puts the clouds on their open
    // positions and runs the pending completion before it returns.
    clouds->OnClose([&] { journal.push_back("close"); });
    EXPECT_EQ(journal, (std::vector<std::string>{"open"}));
    EXPECT_EQ(cloudL->LocalPosition(), (Vector3{241, 0, 0}));
    EXPECT_EQ(cloudR->LocalPosition(), (Vector3{-241, 0, 0}));

    // Another 20 frames, counted from the close, are enough for the whole way back.
    StepSeconds(0.3125, uitest::kDt);
    EXPECT_EQ(cloudL->LocalPosition(), (Vector3{-1884, 0, 0}));
    EXPECT_EQ(cloudR->LocalPosition(), (Vector3{1884, 0, 0}));
    EXPECT_EQ(journal, (std::vector<std::string>{"open", "close"}));
}

TEST_F(UICloudTest, CloseAfterACompletedOpenRunsOnlyItsOwnCompletion) {
    clouds->OnOpen([&] { journal.push_back("open"); });
    StepSeconds(0.5, uitest::kDt);
    clouds->OnClose([&] { journal.push_back("close"); });
    StepSeconds(0.5, uitest::kDt);
    EXPECT_EQ(journal, (std::vector<std::string>{"open", "close"}));
}

TEST_F(UICloudTest, MissingCloudIsLoggedAndTheCompletionStillRuns) {
    // The frame completes the destruction, so the component finds its right cloud gone.
    engine::Destroy(cloudR->GetGameObject());
    StepFrames(1, uitest::kDt);
    // With nothing to slide, the completion runs inside the call, so a caller waiting for it is
    // not left hanging.
    clouds->OnOpen([&] { journal.push_back("open"); });
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "UICloud: a cloud is missing on 'Clouds'"));
    EXPECT_EQ(journal, (std::vector<std::string>{"open"}));
}

}  // namespace
