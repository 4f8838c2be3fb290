/*
 * Spawns and despawns component copies through PoolService in a test world and checks which copy
 * comes back, where it hangs, whether it is active and what it recorded. The template passed to
 * Spawn is also what Despawn needs to find the pool, so a test keeps one template for the whole
 * round trip. Reuse shows up as an equal pointer and an unchanged build counter, a new copy as a
 * higher counter. engine::Destroy takes effect later, so tests step a frame and then ask a Ref,
 * which turns false once its target is gone.
 */
#include "framework/ObjectPooling/PoolService.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/Ref.h"
#include "framework/Helpers/ComponentExtensions.h"
#include "framework/ObjectPooling/IPoolable.h"
#include "framework/ObjectPooling/PoolHandle.h"
#include "support/WorldFixture.h"

namespace {

using engine::GameObject;
using engine::LoadSceneMode;
using engine::LogLevel;
using engine::Ref;
using engine::Scene;
using engine::Transform;
using engine::Vector3;

// A pooled component that records its lifecycle and pool calls, in order.
class Warning : public engine::Component, public IPoolable {
public:
    void OnSpawn() override { events.push_back("OnSpawn"); }
    void OnDespawn() override { events.push_back("OnDespawn"); }
    // std::count yields a signed difference type; the cast lets EXPECT_EQ compare it with plain
    // int literals.
    int Count(const std::string& event) const {
        return static_cast<int>(std::count(events.begin(), events.end(), event));
    }

    // Grows over the whole life of a copy, across respawns, so a test that compares an exact
    // sequence clears it first.
    std::vector<std::string> events;

protected:
    void OnEnable() override { events.push_back("OnEnable"); }
    void OnDisable() override { events.push_back("OnDisable"); }
};

// Neither a Warning nor an IPoolable, which makes it the wrong type for a pool of Warnings.
class Plain : public engine::Component {};

// The label tells which object a parent search stopped at, since a found pointer alone would not
// say so in a failure.
class Marker : public engine::Component {
public:
    std::string label;
};

// The position is local to the parent. The callers that pass one give no parent, so for them it is
// the world position too.
GameObject* MakeObject(const std::string& name, Transform* parent = nullptr, Vector3 position = {}) {
    GameObject* object = GameObject::Create(name, parent);
    object->GetTransform()->SetLocalPosition(position);
    return object;
}

class PoolTest : public testing_support::WorldFixture {
protected:
    // Templates are new per test: the pool table lives for the whole process.
    engine::TemplatePtr WarningTemplate(const std::string& name = "Warning") {
        // The builder holds its own share of the counter instead of this, so the counter stays
        // valid for as long as the template exists, even past the end of the fixture.
        auto count = builds;
        return std::make_shared<engine::Template>(name, [count](GameObject& root) {
            ++*count;
            root.AddComponent<Warning>();
        });
    }
    // Builds a root without a Warning, and does not touch the build counter.
    engine::TemplatePtr PlainTemplate(const std::string& name) {
        return std::make_shared<engine::Template>(name, [](GameObject& root) { root.AddComponent<Plain>(); });
    }
    static bool IsActive(const engine::Component* c) { return c->GetGameObject()->ActiveInHierarchy(); }
    static Transform* ParentOf(const engine::Component* c) { return c->GetTransform()->GetParent(); }

    // Number of times a builder from WarningTemplate ran in this test, summed over all templates
    // the test made with it.
    std::shared_ptr<int> builds = std::make_shared<int>(0);
};

TEST_F(PoolTest, FirstSpawnWithoutParentMakesANamedRootAndPreloadCountsOnlyThen) {
    auto tmpl = WarningTemplate();
    Warning* first = PoolService::Spawn<Warning>(tmpl, nullptr, 2);
    ASSERT_NE(first, nullptr);
    // The preload number includes the copy handed out: 2 means one in use and one idle, not one
    // plus two.
    EXPECT_EQ(*builds, 2);

    GameObject* root = GameObject::Find("[Pool] Warning");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(ParentOf(first), root->GetTransform());
    EXPECT_TRUE(IsActive(first));
    EXPECT_NE(first->GetComponent<PoolHandle>(), nullptr);
    EXPECT_EQ(first->Count("OnSpawn"), 1);

    // The other preloaded copy waits inactive; a later preload argument makes nothing.
    Warning* second = PoolService::Spawn<Warning>(tmpl, nullptr, 5);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(*builds, 2);

    // Both copies are in use now, so the pool has to build: the counter goes from 2 to 3, and the
    // root holds three children because none was given another parent.
    PoolService::Spawn<Warning>(tmpl);
    EXPECT_EQ(*builds, 3);
    EXPECT_EQ(root->GetTransform()->ChildCount(), 3);
}

TEST_F(PoolTest, FirstSpawnsParentBecomesTheRootThatIdleCopiesWaitUnder) {
    auto tmpl = WarningTemplate();
    GameObject* hud = MakeObject("Hud");
    Warning* w = PoolService::Spawn<Warning>(tmpl, hud->GetTransform(), 1);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(*builds, 1);
    // With a parent given, the pool adopts it as its root and makes no object of its own.
    EXPECT_EQ(GameObject::Find("[Pool] Warning"), nullptr);

    GameObject* elsewhere = MakeObject("Elsewhere");
    // The one preloaded copy is still in use, so this is a second one. It is spawned under
    // Elsewhere, yet its return must take it to Hud, the parent of the first spawn.
    Warning* moved = PoolService::Spawn<Warning>(tmpl, elsewhere->GetTransform());
    PoolService::Despawn(tmpl, moved);
    EXPECT_EQ(ParentOf(moved), hud->GetTransform());
    EXPECT_FALSE(IsActive(moved));
}

TEST_F(PoolTest, ARespawnReturnsTheSameCopyUnderTheNewParentAtLocalZero) {
    auto tmpl = WarningTemplate();
    Warning* w = PoolService::Spawn<Warning>(tmpl);
    ASSERT_NE(w, nullptr);
    Transform* root = ParentOf(w);
    // Moving the root away from the origin makes local and world positions differ. A copy that
    // kept its world place near x = 100 would not sit at local zero under A at x = 10.
    root->SetPosition({100, 0});
    PoolService::Despawn(tmpl, w);

    GameObject* a = MakeObject("A", nullptr, {10, 0});
    GameObject* b = MakeObject("B", nullptr, {0, 5});
    ASSERT_EQ(PoolService::Spawn<Warning>(tmpl, a->GetTransform()), w);
    EXPECT_EQ(ParentOf(w), a->GetTransform());
    EXPECT_EQ(w->GetTransform()->LocalPosition(), Vector3{});

    // Going back keeps the world position; OnDespawn runs while the copy is still active.
    w->GetTransform()->SetLocalPosition({3, 4});
    // Two spawns and one return are recorded by now; clearing leaves just the coming return for
    // the exact comparison.
    w->events.clear();
    PoolService::Despawn(tmpl, w);
    EXPECT_EQ(ParentOf(w), root);
    // Local (3, 4) under A at (10, 0) is world (13, 4), and it has to stay so although the root is
    // at (100, 0).
    EXPECT_EQ(w->GetTransform()->Position(), (Vector3{13, 4}));
    EXPECT_FALSE(IsActive(w));
    EXPECT_EQ(w->events, (std::vector<std::string>{"OnDespawn", "OnDisable"}));

    // OnSpawn runs once the copy is active again.
    w->events.clear();
    ASSERT_EQ(PoolService::Spawn<Warning>(tmpl, b->GetTransform()), w);
    EXPECT_EQ(ParentOf(w), b->GetTransform());
    EXPECT_EQ(w->GetTransform()->LocalPosition(), Vector3{});
    EXPECT_EQ(w->GetTransform()->Position(), (Vector3{0, 5}));
    EXPECT_TRUE(IsActive(w));
    EXPECT_EQ(w->events, (std::vector<std::string>{"OnEnable", "OnSpawn"}));
    // Three spawns, one build: the same copy served them all.
    EXPECT_EQ(*builds, 1);
}

TEST_F(PoolTest, AHandleReturnsItsCopyOncePerSpawn) {
    auto tmpl = WarningTemplate();
    Warning* w = PoolService::Spawn<Warning>(tmpl);
    ASSERT_NE(w, nullptr);
    PoolHandle* handle = w->GetComponent<PoolHandle>();
    ASSERT_NE(handle, nullptr);
    handle->Despawn();
    // The first call used up the handle's binding, so this one must neither call OnDespawn again
    // nor push the copy a second time. The empty log at the end shows that it is not treated as an
    // error either.
    handle->Despawn();
    EXPECT_EQ(w->Count("OnDespawn"), 1);

    // Pushed once: the next two spawns get two different copies.
    Warning* first = PoolService::Spawn<Warning>(tmpl);
    Warning* second = PoolService::Spawn<Warning>(tmpl);
    // Had the copy been pushed twice, both spawns would return w and two users would share one
    // object.
    EXPECT_EQ(first, w);
    EXPECT_NE(second, w);

    // Spawning rebinds the handle, so it can return the copy again.
    EXPECT_EQ(w->GetComponent<PoolHandle>(), handle);
    handle->Despawn();
    EXPECT_EQ(w->Count("OnDespawn"), 2);
    EXPECT_TRUE(log().Lines().empty());
}

TEST_F(PoolTest, AHandleWithoutTemplateOrInstanceDestroysItsObject) {
    // Each case produces a handle that cannot reach a pool in a different way; both must end in
    // the same error and the loss of the whole object.
    struct Case {
        const char* name;
        std::function<PoolHandle*()> make;
    };
    const Case cases[] = {
        {"never bound", [] { return MakeObject("Loose")->AddComponent<PoolHandle>(); }},
        {"pooled component gone",
         [this] {
             Warning* w = PoolService::Spawn<Warning>(WarningTemplate());
             GameObject* object = w->GetGameObject();
             // Destroys the component alone. Its object and the handle on it live on, so the
             // handle is left pointing at an instance that no longer exists.
             engine::Destroy(static_cast<engine::Component*>(w));
             StepFrames(1);
             return object->GetComponent<PoolHandle>();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the second case could pass on the error logged by the first.
        log().Clear();
        PoolHandle* handle = c.make();
        ASSERT_NE(handle, nullptr);
        // Taken before the despawn, because a raw pointer could not be tested after the object
        // dies.
        Ref<GameObject> object = handle->GetGameObject();
        handle->Despawn();
        EXPECT_TRUE(log().Contains(LogLevel::Error, "[PoolHandle] Missing prefab or instance"));
        StepFrames(1);
        EXPECT_FALSE(object);
    }
}

TEST_F(PoolTest, DespawnThroughATemplateWithoutPoolDestroysTheCopy) {
    auto tmpl = WarningTemplate();
    // Made directly from the template, so PoolService has no pool for it.
    Warning* copy = tmpl->Instantiate<Warning>();
    ASSERT_NE(copy, nullptr);
    Ref<Warning> ref = copy;

    // A missing argument does nothing at all.
    PoolService::Despawn(nullptr, copy);
    PoolService::Despawn(tmpl, nullptr);
    // A destroy would take effect within this frame, so the Ref is checked after it to show that
    // neither call scheduled one.
    StepFrames(1);
    ASSERT_TRUE(ref);

    PoolService::Despawn(tmpl, copy);
    // Read before the frame step, while the copy is still readable. Without a pool it is destroyed
    // straight away, with no OnDespawn and, as checked below, nothing logged.
    EXPECT_EQ(copy->Count("OnDespawn"), 0);
    StepFrames(1);
    EXPECT_FALSE(ref);
    EXPECT_TRUE(log().Lines().empty());
}

TEST_F(PoolTest, DespawningAnotherTypeIntoAPoolLogsAndDestroysIt) {
    auto tmpl = WarningTemplate();
    // Creates the pool. Without it the despawn below would take the no-pool path, which destroys
    // silently instead of logging the wrong type.
    ASSERT_NE(PoolService::Spawn<Warning>(tmpl), nullptr);
    GameObject* stranger = MakeObject("Stranger");
    Ref<GameObject> ref = stranger;

    PoolService::Despawn(tmpl, stranger->AddComponent<Plain>());
    EXPECT_TRUE(log().Contains(LogLevel::Error, "[Pool] Wrong instance type: Stranger"));
    StepFrames(1);
    EXPECT_FALSE(ref);
}

TEST_F(PoolTest, ATemplateWhoseRootLacksTheTypeSpawnsNothing) {
    // Covers the failure both with and without preloading, since a pool that fills itself first
    // meets the missing type earlier.
    for (int preload : {0, 2}) {
        SCOPED_TRACE(preload);
        log().Clear();
        // Gives the names Bare0 and Bare2, so the search by name at the end cannot find something
        // from the other pass.
        auto tmpl = PlainTemplate("Bare" + std::to_string(preload));
        EXPECT_EQ(PoolService::Spawn<Warning>(tmpl, nullptr, preload), nullptr);
        EXPECT_TRUE(log().Contains(LogLevel::Error, "has no Warning"));
        StepFrames(1);
        // A root that was built and then rejected must not stay in the scene.
        EXPECT_EQ(GameObject::Find(tmpl->Name()), nullptr);
    }
}

TEST_F(PoolTest, AnIdleCopyDestroyedMeanwhileIsNeverHandedOut) {
    // Destroyed and gone before the spawn, or destroyed in the same frame (still readable, dies later).
    for (bool flushBeforeSpawn : {true, false}) {
        SCOPED_TRACE(flushBeforeSpawn ? "flushed" : "same frame");
        *builds = 0;
        auto tmpl = WarningTemplate();
        Warning* w = PoolService::Spawn<Warning>(tmpl);
        ASSERT_NE(w, nullptr);
        Ref<Warning> stale = w;
        PoolService::Despawn(tmpl, w);
        // The copy is idle in the pool at this point, so the pool still holds a reference to an
        // object that is about to die.
        engine::Destroy(w->GetGameObject());
        if (flushBeforeSpawn) {
            StepFrames(1);
            EXPECT_FALSE(stale);
        }

        Ref<Warning> fresh = PoolService::Spawn<Warning>(tmpl);
        ASSERT_TRUE(fresh);
        EXPECT_FALSE(fresh == stale);
        // One build for the destroyed copy and one for its replacement.
        EXPECT_EQ(*builds, 2);
        // In the same-frame pass the old copy dies here. The new one must survive this step and
        // stay active, which shows it is not tied to the old object.
        StepFrames(1);
        EXPECT_FALSE(stale);
        ASSERT_TRUE(fresh);
        EXPECT_TRUE(IsActive(fresh.Get()));
    }
}

// The pool outlives the scene of its first spawn; a single-mode load destroys its root and idle copies.
class PoolSceneTest : public PoolTest, public ::testing::WithParamInterface<bool> {
protected:
    PoolSceneTest() {
        // Each scene has a Hud of its own, so a parent can be found by the same name after a load.
        for (const char* name : {"A", "B"})
            world().Scenes().RegisterScene(name, [](Scene&) { GameObject::Create("Hud"); });
    }
    bool FirstSpawnHasParent() const { return GetParam(); }
    // Looks the Hud up on every call, because a single-mode load destroys the previous one and a
    // stored pointer would dangle.
    Transform* SpawnParent() const {
        return FirstSpawnHasParent() ? GameObject::Find("Hud")->GetTransform() : nullptr;
    }
};

TEST_P(PoolSceneTest, ASpawnAfterTheSceneWentAwayGivesALiveCopyInTheNewScene) {
    auto tmpl = WarningTemplate();
    world().Scenes().LoadScene("A");
    Warning* w = PoolService::Spawn<Warning>(tmpl, SpawnParent());
    ASSERT_NE(w, nullptr);
    Ref<Warning> old = w;
    PoolService::Despawn(tmpl, w);

    Scene* b = world().Scenes().LoadScene("B", LoadSceneMode::Single);
    // Checked without a frame step: the load itself has already removed the old scene's objects.
    EXPECT_FALSE(old);

    Warning* fresh = PoolService::Spawn<Warning>(tmpl, SpawnParent());
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->GetGameObject()->GetScene(), b);
    EXPECT_TRUE(IsActive(fresh));
    EXPECT_EQ(fresh->Count("OnSpawn"), 1);
    Transform* root = ParentOf(fresh);
    ASSERT_NE(root, nullptr);
    // The renewed pool follows the spawn that renews it: given a parent, that is the new scene's
    // Hud; given none, a fresh named root.
    EXPECT_EQ(root->GetGameObject()->GetName(), FirstSpawnHasParent() ? "Hud" : "[Pool] Warning");
    EXPECT_EQ(root->GetGameObject()->GetScene(), b);

    // The renewed pool works as a new one: the copy goes back under the new root and comes out again.
    PoolService::Despawn(tmpl, fresh);
    EXPECT_EQ(ParentOf(fresh), root);
    EXPECT_EQ(PoolService::Spawn<Warning>(tmpl, SpawnParent()), fresh);
    // One build per scene; the third spawn took the returned copy.
    EXPECT_EQ(*builds, 2);
    StepFrames(1);
    EXPECT_TRUE(IsActive(fresh));
}

// Runs the test for both parameter values and names the runs None for false and Given for true.
INSTANTIATE_TEST_SUITE_P(FirstSpawnParent, PoolSceneTest, ::testing::Bool(),
                         [](const auto& p) { return p.param ? "Given" : "None"; });

TEST_F(PoolTest, ACopyKeptAcrossALoadGoesBackUnderANewRootInTheCurrentScene) {
    world().Scenes().RegisterScene("A", [](Scene&) { GameObject::Create("Hud"); });
    // Has no Hud, so nothing in the new scene could stand in for the lost root.
    world().Scenes().RegisterScene("B", [](Scene&) {});
    auto tmpl = WarningTemplate();
    world().Scenes().LoadScene("A");
    GameObject* kept = MakeObject("Kept");
    // Kept survives the load along with the copy spawned below it, while the pool's root and the
    // first copy go with scene A.
    engine::DontDestroyOnLoad(kept);
    ASSERT_NE(PoolService::Spawn<Warning>(tmpl, GameObject::Find("Hud")->GetTransform()), nullptr);
    Warning* w = PoolService::Spawn<Warning>(tmpl, kept->GetTransform());
    ASSERT_NE(w, nullptr);

    Scene* b = world().Scenes().LoadScene("B", LoadSceneMode::Single);
    ASSERT_TRUE(Ref<Warning>(w));
    // The despawn finds its root gone and has to make one, just as a spawn would; the copy then
    // moves from Kept into scene B.
    PoolService::Despawn(tmpl, w);
    ASSERT_NE(ParentOf(w), nullptr);
    EXPECT_EQ(ParentOf(w)->GetGameObject()->GetName(), "[Pool] Warning");
    EXPECT_EQ(w->GetGameObject()->GetScene(), b);
    EXPECT_FALSE(IsActive(w));
    // The return also put the copy back among the idle ones, so the next spawn gets it.
    EXPECT_EQ(PoolService::Spawn<Warning>(tmpl), w);
}

TEST_F(PoolTest, ASpawnedCopyFindsItsEnclosingMarkerButNotItsOwn) {
    auto tmpl = std::make_shared<engine::Template>("Labelled", [](GameObject& root) {
        root.AddComponent<Warning>();
        root.AddComponent<Marker>()->label = "own";
    });
    GameObject* canvas = MakeObject("Canvas");
    canvas->AddComponent<Marker>()->label = "canvas";
    // Carries no Marker, so the search has to climb past the direct parent to reach Canvas.
    GameObject* panel = MakeObject("Panel", canvas->GetTransform());
    Warning* w = PoolService::Spawn<Warning>(tmpl, panel->GetTransform());
    ASSERT_NE(w, nullptr);

    Marker* found = ComponentExtensions::GetComponentInParentOnly<Marker>(w);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->label, "canvas");
}

TEST_F(PoolTest, GetComponentInParentOnlyWalksAncestorsFromTheParent) {
    // top (marker "top", inactive in one case) -> middle (marker "middle" in one case) -> leaf (marker
    // "leaf")
    struct Case {
        const char* name;
        bool middleHasMarker;
        bool topActive;
        const char* expected;
    };
    const Case cases[] = {
        {"nearest ancestor wins", true, true, "middle"},
        {"skips ancestors without one", false, true, "top"},
        {"inactive ancestors count", false, false, "top"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* top = MakeObject("Top");
        top->AddComponent<Marker>()->label = "top";
        GameObject* middle = MakeObject("Middle", top->GetTransform());
        if (c.middleHasMarker) middle->AddComponent<Marker>()->label = "middle";
        GameObject* leaf = MakeObject("Leaf", middle->GetTransform());
        // The search starts from this component, whose own object must be skipped; finding "leaf"
        // would mean it began one level too low.
        Marker* own = leaf->AddComponent<Marker>();
        own->label = "leaf";
        // Deactivating the top makes the whole chain inactive in the hierarchy, and the search
        // must still find its marker.
        top->SetActive(c.topActive);

        Marker* found = ComponentExtensions::GetComponentInParentOnly<Marker>(own);
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->label, c.expected);
        // A root's own marker is not an ancestor's.
        EXPECT_EQ(ComponentExtensions::GetComponentInParentOnly<Marker>(top->GetComponent<Marker>()),
                  nullptr);
    }
    // A null start is accepted and gives null.
    EXPECT_EQ(ComponentExtensions::GetComponentInParentOnly<Marker>(nullptr), nullptr);
}

}  // namespace
