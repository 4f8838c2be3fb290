/*
 * Checks two singleton bases through small test components. Keeper's base creates its instance on
 * the first read and keeps it across scene changes, while Local's base only finds an instance that
 * already exists and lets it go with its scene. Tests register scene builders, load scenes, and
 * step a frame so that pending Awake calls and destructions take place. Ref handles then tell
 * whether an object is still there, since they turn false once it is destroyed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "framework/Singleton/SingletonDontDestroy.h"
#include "framework/Singleton/SingletonNormal.h"
#include "support/WorldFixture.h"

namespace {

using engine::GameObject;
using engine::LoadSceneMode;
using engine::Ref;
using engine::Scene;

// Extends the wake hook as the game's managers do: the base first, then its own work.
class Keeper : public VUKT::Ads::SingletonDontDestroy<Keeper> {
public:
    int awakes = 0;
    bool instanceWasSelf = false;  // what Instance() read in this component's own Awake

protected:
    // The base has to run first because it settles which component is the instance, and
    // `instanceWasSelf` reads that decision. On a surplus copy the base marks the object for
    // destruction but returns normally, so the lines below still run and record false.
    void Awake() override {
        SingletonDontDestroy::Awake();
        ++awakes;
        instanceWasSelf = Instance() == this;
    }
};

class Local : public VUKT::Ads::SingletonNormal<Local> {};

class SingletonTest : public testing_support::WorldFixture {
protected:
    engine::SceneManager& scenes() { return world().Scenes(); }
    // The builder is copied into the registered callback, so it may be a temporary, but locals it
    // captures by reference must live until the scene is loaded. The check is needed because
    // calling an empty std::function throws.
    void Register(const std::string& name, std::function<void()> build = {}) {
        scenes().RegisterScene(name, [build](Scene&) {
            if (build) build();
        });
    }
    // Searches the whole tree under each root and passes true so that inactive objects count too.
    // The Keeper tests expect 1 for an object in the kept scene, so they rely on LoadedScenes
    // including that scene.
    template <typename T>
    int CountInLoadedScenes() {
        int n = 0;
        for (Scene* scene : scenes().LoadedScenes())
            for (GameObject* root : scene->Roots())
                n += static_cast<int>(root->GetComponentsInChildren<T>(true).size());
        return n;
    }
};

// Outside a scene build, Awake has already run when the first Instance call returns. Loading
// "Next" in Single mode replaces the ordinary scenes, and the kept object must survive that with
// no second one made.
TEST_F(SingletonTest, AFirstReadMakesAKeptObjectNamedAfterTheType) {
    EXPECT_EQ(GameObject::Find("Keeper_Singleton"), nullptr);
    Keeper* keeper = Keeper::Instance();
    ASSERT_NE(keeper, nullptr);
    EXPECT_EQ(keeper->GetGameObject()->GetName(), "Keeper_Singleton");
    EXPECT_EQ(keeper->GetGameObject()->GetScene(), scenes().KeptScene());
    EXPECT_EQ(keeper->awakes, 1);
    EXPECT_TRUE(keeper->instanceWasSelf);
    EXPECT_EQ(Keeper::Instance(), keeper);

    Register("Next");
    scenes().LoadScene("Next", LoadSceneMode::Single);
    StepFrames(1);
    Ref<Keeper> ref = keeper;
    ASSERT_TRUE(ref);
    EXPECT_EQ(Keeper::Instance(), keeper);
    EXPECT_EQ(CountInLoadedScenes<Keeper>(), 1);
}

TEST_F(SingletonTest, ACopyPlacedInALaterSceneDestroysItsOwnObject) {
    Ref<Keeper> first = Keeper::Instance();
    Ref<Keeper> placed;
    Register("Later", [&placed] { placed = GameObject::Create("Placed")->AddComponent<Keeper>(); });
    scenes().LoadScene("Later", LoadSceneMode::Single);
    // The copy is only marked at this point: its object still exists when LoadScene returns and
    // disappears in the next frame. That gap is what allows its flags to be read here.
    ASSERT_TRUE(placed);
    EXPECT_TRUE(placed->GetGameObject()->IsDestroying());
    EXPECT_FALSE(placed->instanceWasSelf);

    StepFrames(1);
    EXPECT_FALSE(placed);
    ASSERT_TRUE(first);
    EXPECT_EQ(Keeper::Instance(), first.Get());
    EXPECT_EQ(CountInLoadedScenes<Keeper>(), 1);
}

// A component placed in a scene claims the role in its own Awake and moves to the kept scene, so
// the load of "Second" does not remove it. Finding no "Keeper_Singleton" object shows that the
// later read created nothing.
TEST_F(SingletonTest, ACopyPlacedBeforeAnyReadBecomesTheKeptInstance) {
    Register("First", [] { GameObject::Create("Placed")->AddComponent<Keeper>(); });
    Register("Second");
    scenes().LoadScene("First");
    Ref<Keeper> placed = GameObject::Find("Placed")->GetComponent<Keeper>();
    ASSERT_TRUE(placed);
    EXPECT_EQ(placed->GetGameObject()->GetScene(), scenes().KeptScene());

    scenes().LoadScene("Second", LoadSceneMode::Single);
    StepFrames(1);
    ASSERT_TRUE(placed);
    EXPECT_EQ(Keeper::Instance(), placed.Get());
    EXPECT_EQ(GameObject::Find("Keeper_Singleton"), nullptr);
}

// The late Awake must recognise the stored instance as itself; taking it for another one would
// make the object destroy itself as a copy. One awake and a count of 1 show that neither a second
// wake nor a second object came of it.
TEST_F(SingletonTest, AReadDuringASceneBuildKeepsTheInstanceItMade) {
    // Inside a build the new T's Awake waits until the build ends, after Instance() stored it.
    Ref<Keeper> made;
    Register("Boot", [&made] { made = Keeper::Instance(); });
    scenes().LoadScene("Boot");
    StepFrames(1);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->awakes, 1);
    EXPECT_TRUE(made->instanceWasSelf);
    EXPECT_EQ(made->GetGameObject()->GetScene(), scenes().KeptScene());
    EXPECT_EQ(Keeper::Instance(), made.Get());
    EXPECT_EQ(CountInLoadedScenes<Keeper>(), 1);
}

// A destroyed instance must not be handed out again, so the next read creates a fresh object under
// the same name.
TEST_F(SingletonTest, AReadAfterTheInstanceWasDestroyedMakesANewOne) {
    Ref<Keeper> old = Keeper::Instance();
    engine::Destroy(old->GetGameObject());
    StepFrames(1);
    ASSERT_FALSE(old);
    Ref<Keeper> renewed = Keeper::Instance();
    ASSERT_TRUE(renewed);
    EXPECT_FALSE(renewed == old);
    EXPECT_EQ(renewed->GetGameObject()->GetName(), "Keeper_Singleton");
}

TEST_F(SingletonTest, NormalInstanceIsNeverMadeAndOnlyAnActiveOneIsFound) {
    EXPECT_EQ(Local::Instance(), nullptr);
    EXPECT_EQ(CountInLoadedScenes<Local>(), 0);

    // An inactive object's T has not woken and is not found until it is active.
    GameObject* holder = GameObject::Create("Holder");
    // Deactivated before the component is added, so that its Awake does not run until
    // SetActive(true).
    holder->SetActive(false);
    Local* local = holder->AddComponent<Local>();
    EXPECT_EQ(Local::Instance(), nullptr);
    holder->SetActive(true);
    EXPECT_EQ(Local::Instance(), local);
}

// The read takes place inside the builder, before the component has woken, so Instance has to
// search the loaded scenes for it. Placing it on a child checks that the search goes below the
// root objects.
TEST_F(SingletonTest, NormalInstanceIsFoundInAnyLoadedSceneBeforeItWakes) {
    Register("Base");
    Ref<Local> found;
    Ref<Local> nested;
    Register("Extra", [&] {
        GameObject* parent = GameObject::Create("Parent");
        nested = GameObject::Create("Child", parent->GetTransform())->AddComponent<Local>();
        found = Local::Instance();
    });
    scenes().LoadScene("Base");
    scenes().LoadScene("Extra", LoadSceneMode::Additive);
    ASSERT_TRUE(nested);
    EXPECT_TRUE(found == nested);

    // Its own Awake, run after the build, finds itself stored and keeps its object.
    StepFrames(1);
    ASSERT_TRUE(nested);
    EXPECT_EQ(Local::Instance(), nested.Get());
}

// The first copy to wake keeps the role, and the second one's whole object is gone a frame later.
// Unlike a Keeper, the winner stays in the scene it was built in.
TEST_F(SingletonTest, NormalSecondCopyDestroysItselfAndTheFirstGoesWithItsScene) {
    Register("Own", [] { GameObject::Create("First")->AddComponent<Local>(); });
    Register("Extra", [] { GameObject::Create("Second")->AddComponent<Local>(); });
    Register("Empty");
    scenes().LoadScene("Own");
    Ref<Local> first = GameObject::Find("First")->GetComponent<Local>();
    scenes().LoadScene("Extra", LoadSceneMode::Additive);
    Ref<GameObject> second = GameObject::Find("Second");
    StepFrames(1);
    EXPECT_FALSE(second);
    ASSERT_TRUE(first);
    EXPECT_EQ(Local::Instance(), first.Get());
    EXPECT_NE(first->GetGameObject()->GetScene(), scenes().KeptScene());

    // No frame is stepped after this load: replacing the scene destroys its objects at once.
    // Instance must then return null and not the old pointer.
    scenes().LoadScene("Empty", LoadSceneMode::Single);
    EXPECT_FALSE(first);
    EXPECT_EQ(Local::Instance(), nullptr);
    EXPECT_EQ(CountInLoadedScenes<Local>(), 0);
}

}  // namespace
