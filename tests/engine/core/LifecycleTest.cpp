/*
 * Pins down which hooks a component receives, in what order and in which frame. Probes append
 * their hooks to a shared journal, and the tests compare it with an exact list after ticking the
 * world by hand. Awake and OnEnable come as soon as a component sits on an active object, Start
 * waits for the next frame, and destruction waits for the frame's end. Further tests cover fixed
 * steps, time scaling, exceptions and templates. Clearing the journal between steps limits each
 * comparison to the hooks since then.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Template.h"
#include "support/WorldFixture.h"

using namespace engine;

namespace {

// Shared by the tests in this file, so the fixture's constructor empties it.
std::vector<std::string> journal;

// Records every hook it receives as "<label>.<Hook>".
class Probe : public Component {
public:
    explicit Probe(std::string label) : label_(std::move(label)) {}
    std::string label_;
    // Runs after the hook is journaled, so anything it triggers appears later in the list.
    std::function<void()> onUpdate;
    std::function<void()> onDestroy;

protected:
    void Awake() override { journal.push_back(label_ + ".Awake"); }
    void OnEnable() override { journal.push_back(label_ + ".OnEnable"); }
    void Start() override { journal.push_back(label_ + ".Start"); }
    void Update() override {
        journal.push_back(label_ + ".Update");
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override { journal.push_back(label_ + ".LateUpdate"); }
    void FixedUpdate() override {
        if (recordFixed) journal.push_back(label_ + ".FixedUpdate");
    }

public:
    // Off by default so that fixed steps stay out of the exact journals. It is static and outlives
    // a test, hence the reset in the fixture.
    static inline bool recordFixed = false;
    void OnDisable() override { journal.push_back(label_ + ".OnDisable"); }
    void OnDestroy() override {
        journal.push_back(label_ + ".OnDestroy");
        if (onDestroy) onDestroy();
    }
};

// Adds no behaviour; a separate type is needed because execution order is set per type.
class Early : public Probe {
public:
    using Probe::Probe;
};

class LifecycleTest : public testing_support::WorldFixture {
protected:
    LifecycleTest() {
        journal.clear();
        Probe::recordFixed = false;
    }
    // Half of a 0.02 s fixed step, so not each of these frames runs one.
    void Frame() { world().Tick(0.01f); }
};

TEST_F(LifecycleTest, AwakeAndEnableInsideAddStartOnNextFrameBeforeUpdate) {
    auto* go = GameObject::Create("a");
    go->AddComponent<Probe>("a");
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    journal.clear();
    Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Start", "a.Update", "a.LateUpdate"}));
    journal.clear();
    Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsNextFrame) {
    auto* host = GameObject::Create("host");
    auto* a = host->AddComponent<Probe>("a");
    Frame();
    a->onUpdate = [&] {
        a->onUpdate = nullptr;
        host->AddComponent<Probe>("b");
    };
    journal.clear();
    Frame();
    // b wakes inside the AddComponent call, in the middle of a's Update, but gets no LateUpdate in
    // that frame because it hasn't started.
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Update", "b.Awake", "b.OnEnable", "a.LateUpdate"}));
    journal.clear();
    Frame();
    // b's Start precedes even a's Update, though a is the older component.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
}

TEST_F(LifecycleTest, CreationOrderUnlessExecutionOrderSet) {
    // Components with no order set run in creation order. The negative value puts e ahead of p1,
    // although p1 was created first, and this holds for both Update and LateUpdate.
    world().SetExecutionOrder<Early>(-10);
    GameObject::Create("x")->AddComponent<Probe>("p1");
    GameObject::Create("y")->AddComponent<Early>("e");
    GameObject::Create("z")->AddComponent<Probe>("p2");
    Frame();
    journal.clear();
    Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"e.Update", "p1.Update", "p2.Update", "e.LateUpdate",
                                                 "p1.LateUpdate", "p2.LateUpdate"}));
}

// The child's own flag stays on; the inactive parent alone holds back its hooks.
TEST_F(LifecycleTest, InactiveObjectWaitsForActivationToAwake) {
    auto* parent = GameObject::Create("parent");
    parent->SetActive(false);
    auto* child = GameObject::Create("child", parent->GetTransform());
    child->AddComponent<Probe>("c");
    EXPECT_TRUE(journal.empty());
    Frame();
    EXPECT_TRUE(journal.empty());
    parent->SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
    journal.clear();
    // No frame has run since activation, so Start is still owed. It comes after the next OnEnable,
    // and Awake isn't repeated.
    parent->SetActive(false);
    EXPECT_EQ(journal, (std::vector<std::string>{"c.OnDisable"}));
    journal.clear();
    Frame();
    EXPECT_TRUE(journal.empty()) << "no Start or Update while inactive";
    parent->SetActive(true);
    Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"c.OnEnable", "c.Start", "c.Update", "c.LateUpdate"}));
}

TEST_F(LifecycleTest, DisabledComponentGetsNoUpdateAndPairsEnableDisable) {
    auto* p = GameObject::Create("a")->AddComponent<Probe>("a");
    p->SetEnabled(false);
    // Repeating the current state must not send a second OnDisable. The same goes for the second
    // enable below.
    p->SetEnabled(false);
    Frame();
    p->SetEnabled(true);
    p->SetEnabled(true);
    // The tick ran while the component was disabled, so neither Start nor Update appears.
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.OnDisable", "a.OnEnable"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredIdempotentAndEmptiesRefs) {
    auto* go = GameObject::Create("a");
    auto* child = GameObject::Create("child", go->GetTransform());
    // Refs are used because the raw pointers dangle after the frame; a Ref can still be asked
    // whether its object lives.
    Ref<Probe> probe = go->AddComponent<Probe>("a");
    Ref<Probe> childProbe = child->AddComponent<Probe>("c");
    Ref<GameObject> ref = go;
    Frame();
    journal.clear();
    // Three requests for one object lead to one teardown. The child goes with its parent, and both
    // are disabled before either gets OnDestroy.
    Destroy(go);
    Destroy(go);
    Destroy(ref);
    EXPECT_TRUE(ref.IsAlive()) << "still alive until the end of the frame";
    Frame();
    EXPECT_FALSE(ref.IsAlive());
    EXPECT_FALSE(probe.IsAlive());
    EXPECT_FALSE(childProbe.IsAlive());
    // Destroyed in the frame's end phase: Update ran in that frame, OnDestroy once each.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"a.Update", "c.Update", "a.LateUpdate", "c.LateUpdate", "a.OnDisable",
                                        "c.OnDisable", "a.OnDestroy", "c.OnDestroy"}));
    Destroy(ref);  // a dead handle does nothing
    Frame();
}

TEST_F(LifecycleTest, OnDestroyMayDestroyOthersInTheSameFrame) {
    auto* a = GameObject::Create("a")->AddComponent<Probe>("a");
    Ref<GameObject> b = GameObject::Create("b");
    b->AddComponent<Probe>("b");
    // Captures the Ref by value. The request arrives while the end phase is already destroying a,
    // and b must still be gone when that Frame returns.
    a->onDestroy = [b] { Destroy(b); };
    Destroy(a->GetGameObject());
    Frame();
    EXPECT_FALSE(b.IsAlive());
}

TEST_F(LifecycleTest, DestroyingOneComponentKeepsTheObject) {
    auto* go = GameObject::Create("a");
    Ref<Probe> p = go->AddComponent<Probe>("a");
    // Lookups stop finding the component at once, but its handle stays alive until the frame ends.
    // The object and its transform remain.
    Destroy(p.Get());
    EXPECT_EQ(go->GetComponent<Probe>(), nullptr) << "a component being destroyed is not found";
    Frame();
    EXPECT_FALSE(p.IsAlive());
    EXPECT_NE(go->GetTransform(), nullptr);
    EXPECT_TRUE(Ref<GameObject>(go).IsAlive());
}

TEST_F(LifecycleTest, FixedStepsFollowScaledTimeAndCarryTheRemainder) {
    GameObject::Create("a")->AddComponent<Probe>("a");
    // Zero time gets past the creation frame without leaving a remainder that would shift the
    // counts below.
    world().Tick(0);  // Start is due next frame
    Probe::recordFixed = true;
    // With a 0.02 s step, 0.05 gives 2 steps and leaves 0.01. The next 0.01 completes a step,
    // another leaves 0.01 over, and a further one completes it. Scale 0 adds nothing even for 0.5
    // s, and scale 2 turns 0.02 into 0.04, which is 2 steps.
    struct Case {
        float timeScale;
        float dt;
        int expected;
    };
    // Applied in order: the remainder of one frame carries into the next.
    for (Case c : {Case{1, 0.05f, 2}, Case{1, 0.01f, 1}, Case{1, 0.01f, 0}, Case{1, 0.01f, 1},
                   Case{0, 0.5f, 0}, Case{2, 0.02f, 2}}) {
        Time::SetTimeScale(c.timeScale);
        journal.clear();
        world().Tick(c.dt);
        EXPECT_EQ(std::count(journal.begin(), journal.end(), "a.FixedUpdate"), c.expected)
            << "scale " << c.timeScale << " dt " << c.dt;
    }
}

TEST_F(LifecycleTest, TimeAdvancesScaledAndReal) {
    Time::SetTimeScale(0.5f);
    // Four frames of 0.25 s make 1 s of real time and, at half scale, 0.5 s of game time.
    StepFrames(4, 0.25f);
    EXPECT_DOUBLE_EQ(Time::RealtimeSinceStartup(), 1.0);
    EXPECT_DOUBLE_EQ(Time::Now(), 0.5);
    EXPECT_EQ(Time::FrameCount(), 4);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.125f);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 0.25f);
}

TEST_F(LifecycleTest, ExceptionInUpdateIsLoggedAndTheFrameGoesOn) {
    auto* a = GameObject::Create("thrower")->AddComponent<Probe>("a");
    GameObject::Create("b")->AddComponent<Probe>("b");
    // The thrower was created first, so b's Update comes after the throw and shows that the
    // exception stayed with one component.
    a->onUpdate = [] { throw std::runtime_error("boom"); };
    Frame();
    EXPECT_TRUE(log().Contains(LogLevel::Error, "boom"));
    EXPECT_NE(std::find(journal.begin(), journal.end(), "b.Update"), journal.end());
}

TEST_F(LifecycleTest, TemplateAwakesAfterTheWholeHierarchyExists) {
    // Is added before the Probe it looks up, so it can find it only if Awake waits until the
    // builder has finished.
    struct Reader : Component {
        Probe* foundAtAwake = nullptr;
        void Awake() override { foundAtAwake = GetComponent<Probe>(); }
    };
    Template t("Thing", [](GameObject& root) {
        root.AddComponent<Reader>();
        root.AddComponent<Probe>("p");
    });
    GameObject* copy = t.Instantiate();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetName(), "Thing");
    EXPECT_NE(copy->GetComponent<Reader>()->foundAtAwake, nullptr);
    // Reader doesn't write to the journal, so just the Probe's hooks appear.
    EXPECT_EQ(journal, (std::vector<std::string>{"p.Awake", "p.OnEnable"}));
}

TEST_F(LifecycleTest, TemplateMayLeaveItsRootInactive) {
    Template t("Hidden", [](GameObject& root) {
        root.AddComponent<Probe>("h");
        root.SetActive(false);
    });
    GameObject* copy = t.Instantiate();
    EXPECT_FALSE(copy->ActiveSelf());
    EXPECT_TRUE(journal.empty());
    // Deactivating the root inside the builder held back Awake as well as OnEnable, so both arrive
    // here, within the call.
    copy->SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"h.Awake", "h.OnEnable"}));
}

}  // namespace
