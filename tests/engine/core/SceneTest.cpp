/*
 * Checks loading scenes at once and over frames, and which objects survive a load. Three small
 * scenes are registered, each building one root whose Tracker records waking and destruction.
 * Async loads finish when the world steps, in the order they were asked for, so a held load also
 * holds those behind it. A single load replaces the open scenes, an additive one joins them, and
 * kept objects live in a scene of their own.
 */
#include <gtest/gtest.h>

#include "support/WorldFixture.h"

using namespace engine;

namespace {

struct Tracker : Component {
    // Static, because the trackers die with their scenes while the record must outlive them. The
    // fixture clears it for each test.
    static inline std::vector<std::string> events;
    void Awake() override { events.push_back(GetName() + ".Awake"); }
    void OnDestroy() override { events.push_back(GetName() + ".OnDestroy"); }
};

class SceneTest : public testing_support::WorldFixture {
protected:
    SceneTest() {
        Tracker::events.clear();
        for (std::string name : {"A", "B", "C"}) {
            // The builder runs long after this loop, so it copies the name instead of referring to
            // the loop variable.
            world().Scenes().RegisterScene(
                name, [name](Scene&) { GameObject::Create(name + "-root")->AddComponent<Tracker>(); });
        }
    }
    SceneManager& scenes() { return world().Scenes(); }
};

TEST_F(SceneTest, AsyncLoadCompletesOnLaterFrameAndActivatesAtEndOfFrame) {
    auto op = scenes().LoadSceneAsync("A");
    ASSERT_TRUE(op);
    EXPECT_FALSE(op->IsDone());
    EXPECT_EQ(op->Progress(), 0.0f);
    EXPECT_EQ(GameObject::Find("A-root"), nullptr);
    StepFrames(1);
    EXPECT_TRUE(op->IsDone());
    EXPECT_EQ(op->Progress(), 1.0f);
    EXPECT_EQ(scenes().GetActiveScene()->Name(), "A");
    EXPECT_NE(GameObject::Find("A-root"), nullptr);
}

TEST_F(SceneTest, HeldActivationWaitsAtNinetyPercentAndHoldsLaterLoads) {
    auto held = scenes().LoadSceneAsync("A");
    held->allowSceneActivation = false;
    // Its own activation is allowed; it waits because the load ahead of it is held.
    auto behind = scenes().LoadSceneAsync("B", LoadSceneMode::Additive);
    StepFrames(5);
    EXPECT_FLOAT_EQ(held->Progress(), 0.9f);
    EXPECT_FALSE(held->IsDone());
    EXPECT_FALSE(behind->IsDone());
    held->allowSceneActivation = true;
    bool completed = false;
    held->OnCompleted([&] { completed = true; });
    // One frame is enough for both once the hold is lifted. A stays the active scene since B is
    // additive.
    StepFrames(1);
    EXPECT_TRUE(held->IsDone());
    EXPECT_TRUE(behind->IsDone());
    EXPECT_TRUE(completed);
    EXPECT_EQ(scenes().GetActiveScene()->Name(), "A");
    EXPECT_NE(scenes().GetSceneByName("B"), nullptr);
}

TEST_F(SceneTest, SingleLoadDestroysOtherScenesButNotTheKeptOne) {
    scenes().LoadScene("A");
    Ref<GameObject> kept = GameObject::Create("kept");
    // Moves the object out of A into the kept scene, so unloading A doesn't reach it.
    DontDestroyOnLoad(kept.Get());
    Ref<GameObject> aRoot = GameObject::Find("A-root");
    scenes().LoadScene("B", LoadSceneMode::Additive);
    Ref<GameObject> bRoot = GameObject::Find("B-root");
    // The default mode replaces the open scenes, including the additively loaded B.
    scenes().LoadSceneAsync("C");
    StepFrames(1);
    EXPECT_FALSE(aRoot.IsAlive());
    EXPECT_FALSE(bRoot.IsAlive());
    EXPECT_TRUE(kept.IsAlive());
    EXPECT_EQ(kept->GetScene(), scenes().KeptScene());
    EXPECT_EQ(scenes().GetSceneByName("A"), nullptr);
    // The old scenes' objects are destroyed before the new one is built.
    EXPECT_EQ(Tracker::events, (std::vector<std::string>{"A-root.Awake", "B-root.Awake", "A-root.OnDestroy",
                                                         "B-root.OnDestroy", "C-root.Awake"}));
}

TEST_F(SceneTest, UnknownSceneIsAnErrorNotACrash) {
    // Failure is a null operation plus a logged error, so callers must check the result.
    EXPECT_EQ(scenes().LoadSceneAsync("Nowhere"), nullptr);
    EXPECT_TRUE(log().Contains(LogLevel::Error, "Nowhere"));
}

TEST_F(SceneTest, ObjectsCreatedWhileBuildingGoToTheNewScene) {
    scenes().LoadScene("A");
    Scene* a = scenes().GetActiveScene();
    scenes().LoadScene("B", LoadSceneMode::Additive);
    // The builder names no scene. Its object still lands in B, although A is the active scene
    // throughout.
    EXPECT_EQ(GameObject::Find("B-root")->GetScene()->Name(), "B");
    EXPECT_EQ(scenes().GetActiveScene(), a) << "an additive load keeps the active scene";
}

}  // namespace
