/*
 * Checks the static template registry and the copies built from it. A reference maps to one
 * template; looking up an unknown one gives null and an error in the log. The async calls return
 * an operation that stays pending until a frame is stepped, so the tests start one, check that
 * nothing has happened yet, call StepFrames and then read the outcome. An async call that cannot
 * finish ends as a failed operation, with the reference named in the log, rather than as an
 * exception.
 */
#include "engine/assets/Templates.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/task/Task.h"
#include "engine/ui/RectTransform.h"
#include "support/WorldFixture.h"

namespace {

using engine::GameObject;
using engine::LogLevel;
using engine::Templates;

const std::string kFishRef = "b3f1c0de-fish";

// Counts its Awake calls, so a test can tell a copy that was woken once from one that was never
// woken or woken twice.
class Marker : public engine::Component {
public:
    int awakes = 0;

protected:
    void Awake() override { ++awakes; }
};

// Returns a new Template object on every call, so two fish share a name but differ as pointers,
// which is what the replacement test compares. The builder receives an existing root and only adds
// to it.
engine::TemplatePtr MakeFish() {
    return std::make_shared<engine::Template>("Fish", [](GameObject& root) {
        root.AddComponent<Marker>();
        GameObject::Create("Tail", root.GetTransform());
    });
}

class TemplatesTest : public testing_support::WorldFixture {
protected:
    // The registry is static and outlives a test, so it is emptied before and after; otherwise
    // kFishRef from one test would still resolve in the next.
    TemplatesTest() { Templates::Clear(); }
    ~TemplatesTest() override { Templates::Clear(); }
};

TEST_F(TemplatesTest, FindReturnsTheRegisteredTemplateAndLogsAnUnknownReference) {
    auto fish = MakeFish();
    Templates::Register(kFishRef, fish);
    EXPECT_TRUE(Templates::Contains(kFishRef));
    EXPECT_EQ(Templates::Find(kFishRef), fish);
    // Must come before the unknown lookup below, because that one puts an error into the same log.
    EXPECT_FALSE(log().Contains(LogLevel::Error, "[Templates]"));

    EXPECT_EQ(Templates::Find("no-such-ref"), nullptr);
    EXPECT_TRUE(log().Contains(LogLevel::Error, "no-such-ref"));
    EXPECT_FALSE(Templates::Contains("no-such-ref"));

    Templates::Unregister(kFishRef);
    EXPECT_EQ(Templates::Find(kFishRef), nullptr);
}

TEST_F(TemplatesTest, RegisteringAgainReplacesWithAWarningAndNullThrows) {
    auto first = MakeFish();
    auto second = MakeFish();
    Templates::Register(kFishRef, first);
    Templates::Register(kFishRef, second);
    EXPECT_EQ(Templates::Find(kFishRef), second);
    EXPECT_TRUE(log().Contains(LogLevel::Warning, kFishRef));
    EXPECT_THROW(Templates::Register("empty", nullptr), std::invalid_argument);
}

TEST_F(TemplatesTest, AUiTemplateGivesItsCopiesARectTransformRoot) {
    engine::Template plain("Plain", [](GameObject&) {});
    engine::Template ui(
        "Panel",
        [](GameObject& root) {
            // The result of Of is used without a null check, so the root must already have its
            // RectTransform when the builder runs. Root::Rect provides that.
            engine::RectTransform::Of(&root)->SetSizeDelta({300, 120});
        },
        engine::Template::Root::Rect);
    EXPECT_EQ(engine::RectTransform::Of(plain.Instantiate()), nullptr);
    engine::RectTransform* rect = engine::RectTransform::Of(ui.Instantiate());
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->SizeDelta(), (engine::Vector2{300, 120}));
}

TEST_F(TemplatesTest, InstantiateAsyncBuildsTheCopyOnTheNextFrame) {
    Templates::Register(kFishRef, MakeFish());
    auto* pond = GameObject::Create("Pond");
    auto op = Templates::InstantiateAsync(kFishRef, pond->GetTransform());
    EXPECT_FALSE(op.IsDone());
    // The parent is untouched as well: the build itself is deferred, not just the report that it
    // is done.
    EXPECT_EQ(pond->GetTransform()->ChildCount(), 0);

    StepFrames(1);
    ASSERT_TRUE(op.Succeeded());
    GameObject* fish = op.Result().Get();
    ASSERT_NE(fish, nullptr);
    EXPECT_EQ(fish->GetName(), "Fish");
    EXPECT_EQ(fish->GetTransform()->GetParent(), pond->GetTransform());
    ASSERT_NE(fish->GetComponent<Marker>(), nullptr);
    EXPECT_EQ(fish->GetComponent<Marker>()->awakes, 1);
    EXPECT_NE(fish->GetTransform()->Find("Tail"), nullptr);
}

TEST_F(TemplatesTest, InstantiateAsyncWithoutParentMakesARoot) {
    Templates::Register(kFishRef, MakeFish());
    auto op = Templates::InstantiateAsync(kFishRef);
    StepFrames(1);
    ASSERT_TRUE(op.Succeeded());
    EXPECT_EQ(op.Result()->GetTransform()->GetParent(), nullptr);
    EXPECT_EQ(GameObject::Find("Fish"), op.Result().Get());
}

TEST_F(TemplatesTest, UnknownReferenceFailsOnTheNextFrameWithALoggedError) {
    auto instance = Templates::InstantiateAsync("missing-ref");
    auto loaded = Templates::LoadTemplateAsync("missing-ref");
    EXPECT_FALSE(instance.IsDone());
    EXPECT_FALSE(loaded.IsDone());
    // The log is still empty of the reference here, so the lookup, and not only its result, waits
    // for the frame.
    EXPECT_FALSE(log().Contains("missing-ref"));

    StepFrames(1);
    EXPECT_TRUE(instance.Failed());
    EXPECT_TRUE(loaded.Failed());
    EXPECT_FALSE(instance.Result().IsAlive());
    EXPECT_EQ(loaded.Result(), nullptr);
    EXPECT_NE(instance.Error().find("missing-ref"), std::string::npos);
    EXPECT_TRUE(log().Contains(LogLevel::Error, "missing-ref"));
}

TEST_F(TemplatesTest, ParentDestroyedBeforeCompletionFailsWithoutBuilding) {
    Templates::Register(kFishRef, MakeFish());
    auto* pond = GameObject::Create("Pond");
    auto op = Templates::InstantiateAsync(kFishRef, pond->GetTransform());
    engine::Destroy(pond);
    world().FlushDestroys();  // gone before the completion runs, as at the end of a frame

    StepFrames(1);
    EXPECT_TRUE(op.Failed());
    // The fish must not turn up as a root either: a lost parent cancels the build instead of
    // leaving an orphan.
    EXPECT_EQ(GameObject::Find("Fish"), nullptr);
    EXPECT_TRUE(log().Contains(LogLevel::Error, kFishRef));
}

TEST_F(TemplatesTest, LoadTemplateAsyncGivesTheRegisteredTemplateOnTheNextFrame) {
    auto fish = MakeFish();
    Templates::Register(kFishRef, fish);
    auto op = Templates::LoadTemplateAsync(kFishRef);
    EXPECT_FALSE(op.IsDone());
    StepFrames(1);
    ASSERT_TRUE(op.Succeeded());
    EXPECT_EQ(op.Result(), fish);
    // Loading gives the template alone; no object is built from it.
    EXPECT_EQ(GameObject::Find("Fish"), nullptr);
}

TEST_F(TemplatesTest, AwaitingInstantiateAsyncGivesTheNewRoot) {
    Templates::Register(kFishRef, MakeFish());
    // The lambda is a temporary that is gone after this statement while its coroutine lives on, so
    // it must not capture anything. It reads only kFishRef, which has static storage.
    auto task = []() -> engine::Task<std::string> {
        engine::Ref<GameObject> fish = co_await Templates::InstantiateAsync(kFishRef);
        engine::TemplatePtr missing = co_await Templates::LoadTemplateAsync("missing-ref");
        // A failed await yields null and the coroutine goes on, so the expected text is the fish's
        // name plus " alone".
        co_return fish ? fish->GetName() + (missing ? " and more" : " alone") : "none";
    }();
    EXPECT_FALSE(task.IsDone());
    // The two awaits run one after the other and take a frame each: the first step delivers the
    // fish, the second the failed load.
    StepFrames(1);
    EXPECT_FALSE(task.IsDone());
    StepFrames(1);
    ASSERT_TRUE(task.IsDone());
    EXPECT_EQ(task.Result(), "Fish alone");
}

}  // namespace
