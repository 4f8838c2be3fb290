/*
 * Drives the popup service through whole frames of a test world, with small templates built in
 * code in place of real popup art. The fixture registers those templates and a table from popup
 * kind to address, and Build wakes a service whose loader is wrapped to count loads. A test then
 * requests a popup, steps frames until the load and the instance are there, and compares the
 * stack, the cached instances and the counters. The counters sit in one Stats object owned by the
 * fixture, which the service, the templates and the popups write to through pointers. Tests that
 * need the table already loaded call Settle after Build; those about requests racing the preload
 * leave it out.
 */
#include "framework/Popup/PopupManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/Templates.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/Sprites.h"
#include "engine/task/TaskCanceled.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiStepAnimation.h"
#include "framework/Services/ServiceLocator.h"
#include "support/WorldFixture.h"

using engine::GameObject;

namespace {

// A power of two is exact in binary floating point, so summed frame times do not drift: 16 frames
// make exactly the 0.25 s of the test show animation.
constexpr float kDt = 1.0f / 64.0f;
const std::string kA = "Test/A";
const std::string kB = "Test/B";
const std::string kC = "Test/C";
const std::string kNoCanvas = "Test/NoCanvas";
const std::string kOther = "Test/Other";

// What the templates and the loader saw.
struct Stats {
    // Counts attempts, not successes: a load that fails is in here too.
    std::map<std::string, int> loads;
    std::vector<std::string> loadOrder;
    // Goes up when a load starts and down when it completes, while maxInFlight keeps the peak. A
    // peak of 1 proves that loads never overlapped.
    int inFlight = 0;
    int maxInFlight = 0;
    bool hold = false;  // loads stay pending until the test completes them
    // Filled only while hold is set. Keyed by address, so a second held load of the same address
    // would replace the first handle.
    std::map<std::string, PopupManager::TemplateHandle> held;
    std::map<std::string, int> built;      // instances made per template
    std::map<std::string, int> showPlays;  // show animations played per template
    std::vector<std::string> hides;        // Show(false) calls, in order
};

class TestPopup : public UiCanvas {
public:
    // Borrowed from the fixture. The template's builder has to set it before the popup is hidden,
    // because Show(false) writes through it.
    Stats* stats = nullptr;
    std::string label;
    // Counts per instance, which shows whether a refused request got as far as Init.
    int inits = 0;

    // Both callbacks are passed on to the base, so counting changes nothing in how the popup
    // behaves.
    void Init(engine::Action action, engine::Action _actionOnClose) override {
        ++inits;
        UiCanvas::Init(std::move(action), std::move(_actionOnClose));
    }
    // The label is noted before the base call, so the list keeps the order in which hides were
    // asked for, whatever the base call sets off.
    void Show(bool _isShow) override {
        if (!_isShow) stats->hides.push_back(label);
        UiCanvas::Show(_isShow);
    }
};

// Shares only the UiCanvas base with TestPopup, so a typed request for one can never be met by an
// instance of the other.
class OtherPopup : public UiCanvas {};

// Names one sprite in its template and another it would pick from data when it opens.
class ArtPopup : public UiCanvas {
public:
    // Points to a counter outside the popup, so the count can still be read after the instance is
    // destroyed.
    int* awakes = nullptr;
    const engine::Sprite* shownLater = nullptr;

    // No component in the template names this sprite, so this call is the only way for the warm-up
    // to learn of it.
    void AddSpritesShownLater(std::vector<const engine::Sprite*>& sprites) const override {
        sprites.push_back(shownLater);
    }

protected:
    void Awake() override { ++*awakes; }
};

// Wraps the loader to record each load, and can hold loads open so that a test decides when they
// complete.
class TestPopupManager : public PopupManager {
public:
    Stats* stats = nullptr;

protected:
    TemplateHandle LoadTemplateAsync(const std::string& address) override {
        // Counted before the load is started, so one that fails at once is still recorded.
        ++stats->loads[address];
        stats->loadOrder.push_back(address);
        // A held load skips the real loader: the fresh handle stays pending until the test calls
        // Succeed on it.
        TemplateHandle handle =
            stats->hold ? TemplateHandle::Start(address) : PopupManager::LoadTemplateAsync(address);
        if (stats->hold) stats->held[address] = handle;
        stats->maxInFlight = std::max(stats->maxInFlight, ++stats->inFlight);
        // The callback captures the Stats pointer and not the service, since a held load may
        // complete after the service is destroyed. It is attached after the count went up, so the
        // two stay balanced even if it runs at once.
        handle.OnCompleted([stats = stats](const TemplateHandle&) { --stats->inFlight; });
        return handle;
    }
};

class PopupManagerTest : public testing_support::WorldFixture {
protected:
    PopupManagerTest() {
        // The locator and the template registry are shared by the whole process, so each test
        // starts by emptying them.
        ServiceLocator::ClearAll();
        engine::Templates::Clear();
        for (const std::string& address : {kA, kB, kC}) RegisterTestPopup(address);
        // Has a child but no UiCanvas anywhere, which is the case of a template that cannot be
        // opened as a popup.
        engine::Templates::Register(kNoCanvas,
                                    std::make_shared<engine::Template>("NoCanvas", [this](GameObject& top) {
                                        ++stats.built[kNoCanvas];
                                        GameObject::Create("Child", top.GetTransform());
                                    }));
        engine::Templates::Register(kOther, std::make_shared<engine::Template>("Other", [](GameObject& top) {
                                        top.AddComponent<OtherPopup>();
                                    }));
        // The order of these calls is the order the preload follows, and the load order tests
        // compare against it.
        auto table = std::make_shared<DataPopup>();
        table->SetAddress(TypePopup::PopupSetting, kA);
        table->SetAddress(TypePopup::PopupFishShop, kB);
        table->SetAddress(TypePopup::PopupRodShop, kC);
        table->SetAddress(TypePopup::PopupMap, kNoCanvas);
        table->SetAddress(TypePopup::PopupRateUs, kOther);
        // Build hands this table to the service, so a test that wants another one must replace it
        // before calling Build.
        data = table;
    }
    ~PopupManagerTest() override {
        // The world goes first, so popups and the service are torn down before the registries are
        // emptied. The templates must go as well, as their builders capture this fixture.
        world_.reset();
        engine::Templates::Clear();
        ServiceLocator::ClearAll();
    }

    // A TestPopup with a 0.25 s show animation, drawn on top when it shows.
    void RegisterTestPopup(const std::string& address) {
        engine::Templates::Register(
            address, std::make_shared<engine::Template>(address, [this, address](GameObject& top) {
                ++stats.built[address];
                auto* popup = top.AddComponent<TestPopup>();
                popup->stats = &stats;
                popup->label = address;
                popup->typeSort = TypeSort::Last;
                auto* show =
                    GameObject::Create("Show", top.GetTransform())->AddComponent<engine::UiStepAnimation>();
                // The step is a function that runs when the animation plays, so showPlays counts
                // plays and not instances built.
                show->animation.AddStep([this, address] {
                    ++stats.showPlays[address];
                    // The setter does nothing; the tween is there only to give the animation a
                    // length.
                    return engine::Tweens::Value(0, 1, 0.25f, [](float) {});
                });
                popup->hasTweenStart = true;
                popup->uiTweensStartComplete = show;
            }));
    }

    // Builds the service as a scene would: its fields are set before it wakes.
    TestPopupManager* Build(bool prepareAhead = false) {
        GameObject* object = GameObject::Create("PopupManager");
        GameObject* canvasObject = GameObject::Create("Canvas", object->GetTransform());
        canvas = canvasObject->AddComponent<engine::Canvas>();
        root = GameObject::Create("PopupRoot", canvasObject->GetTransform())->GetTransform();
        // Holds back waking until the scope ends on return. Without it the service would wake
        // inside AddComponent, before it has its table and its Stats.
        engine::World::ConstructionScope scope(world());
        manager = object->AddComponent<TestPopupManager>();
        manager->stats = &stats;
        manager->dataPopup = data;
        manager->popupRoot = root;
        manager->canvas = canvas;
        manager->prepareAhead = prepareAhead;
        return manager;
    }
    // Lets the preload of the whole table finish.
    void Settle() { StepFrames(8, kDt); }

    // Opens a popup and returns it, or null if the request made none. A failed request throws from
    // Result, so tests that expect failure call ShowAsync themselves.
    TestPopup* Open(TypePopup type, engine::Action init = nullptr) {
        engine::Task<engine::Ref<TestPopup>> task = manager->ShowAsync<TestPopup>(type, std::move(init));
        // A request for a loaded template is done at once and no frame passes. Otherwise two
        // frames let the load and the opening finish.
        if (!task.IsDone()) StepFrames(2, kDt);
        EXPECT_TRUE(task.IsDone());
        return task.IsDone() ? task.Result().Get() : nullptr;
    }
    // Null when nothing is cached for the address, and also when the cached instance is of another
    // class.
    TestPopup* Instance(const std::string& address) {
        return dynamic_cast<TestPopup*>(manager->CachedInstance(address));
    }
    // Lists the stack from the bottom to the top as plain pointers, so tests can compare it by
    // identity.
    std::vector<UiCanvas*> StackNow() {
        std::vector<UiCanvas*> out;
        for (const auto& ref : manager->Stack()) out.push_back(ref.Get());
        return out;
    }

    // Must outlive the popups and the service that point to it. It does, because the destructor
    // resets the world before the members go.
    Stats stats;
    std::shared_ptr<const DataPopup> data;
    TestPopupManager* manager = nullptr;
    engine::Canvas* canvas = nullptr;
    engine::Transform* root = nullptr;
};

TEST_F(PopupManagerTest, WakesRegisteredKeptAcrossLoadsAndPreloadsOneAtATimeInTableOrder) {
    Build();
    EXPECT_EQ(ServiceLocator::TryGet<IPopupSerive>(), manager);
    // Being in the kept scene is what lets the service live on when another scene is loaded.
    EXPECT_EQ(manager->GetGameObject()->GetScene(), world().Scenes().KeptScene());
    Settle();
    EXPECT_EQ(stats.loadOrder, (std::vector<std::string>{kA, kB, kC, kNoCanvas, kOther}));
    EXPECT_EQ(stats.maxInFlight, 1);
    for (const std::string& address : stats.loadOrder) EXPECT_TRUE(manager->HasTemplateHandle(address));
    EXPECT_TRUE(stats.built.empty());  // loading makes no instance

    engine::Destroy(manager->GetGameObject());
    // The frame lets the destruction take effect, after which the locator must no longer hand out
    // the service.
    StepFrames(1, kDt);
    EXPECT_EQ(ServiceLocator::TryGet<IPopupSerive>(), nullptr);
}

TEST_F(PopupManagerTest, OpenedPopupsStackAndEachHidePopsTheTop) {
    Build();
    Settle();
    TestPopup* a = Open(TypePopup::PopupSetting);
    TestPopup* b = Open(TypePopup::PopupFishShop);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(StackNow(), (std::vector<UiCanvas*>{a, b}));
    EXPECT_TRUE(manager->HasPopupShow());
    EXPECT_EQ(a->GetTransform()->GetParent(), root);
    // Sibling indices start at 0, so with a at 0 the second popup stands at 1.
    EXPECT_EQ(b->GetTransform()->GetSiblingIndex(), 1);  // the last opened draws on top

    b->Show(false);
    EXPECT_EQ(StackNow(), (std::vector<UiCanvas*>{a}));
    a->Show(false);
    EXPECT_FALSE(manager->HasPopupShow());
}

TEST_F(PopupManagerTest, HidingTheLowerPopupPopsTheUpperEntry) {
    Build();
    Settle();
    TestPopup* a = Open(TypePopup::PopupSetting);
    TestPopup* b = Open(TypePopup::PopupFishShop);
    a->Show(false);
    // A hide takes the top entry off whichever popup was hidden. From [a, b], hiding a drops the
    // entry of b and leaves a listed, although b is the one still showing.
    EXPECT_EQ(StackNow(), (std::vector<UiCanvas*>{a}));
    EXPECT_TRUE(b->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(b->isShow);
    EXPECT_FALSE(a->GetGameObject()->ActiveSelf());
}

TEST_F(PopupManagerTest, OpeningAnOpenKindPushesNothingRunsTheNewInitAndPlaysNoShow) {
    Build();
    Settle();
    std::vector<int> inits;
    TestPopup* a = Open(TypePopup::PopupSetting, [&] { inits.push_back(1); });
    // Twice the length of the show animation, so the second request finds the popup fully open and
    // not halfway in.
    StepSeconds(0.5, kDt);
    // Cleared by hand so that the check below can tell whether the second request set it again.
    a->actionOnClose = nullptr;

    EXPECT_EQ(Open(TypePopup::PopupSetting, [&] { inits.push_back(2); }), a);
    StepSeconds(0.5, kDt);
    EXPECT_EQ(inits, (std::vector<int>{1, 2}));
    // One entry for two requests, so a single hide is enough to empty the stack.
    EXPECT_EQ(StackNow().size(), 1u);
    EXPECT_EQ(stats.showPlays[kA], 1);
    EXPECT_FALSE(a->actionOnClose.IsEmpty());  // the close callback was set again
    a->Show(false);
    EXPECT_FALSE(manager->HasPopupShow());
}

TEST_F(PopupManagerTest, OpeningAClosedKindReusesItsInstanceAndPlaysTheShowAgain) {
    Build();
    Settle();
    TestPopup* a = Open(TypePopup::PopupSetting);
    a->Show(false);
    EXPECT_EQ(Open(TypePopup::PopupSetting), a);
    EXPECT_EQ(StackNow(), (std::vector<UiCanvas*>{a}));
    EXPECT_TRUE(a->GetGameObject()->ActiveSelf());
    // One play for each opening, from the same instance: plays reach 2 while built stays at 1.
    EXPECT_EQ(stats.showPlays[kA], 2);
    EXPECT_EQ(stats.built[kA], 1);
}

TEST_F(PopupManagerTest, TemplateWithoutTheRequestedClassLogsDestroysTheCopyAndOpensNothing) {
    Build();
    Settle();
    engine::Task<> untyped = manager->ShowAsync(TypePopup::PopupMap);
    ASSERT_TRUE(untyped.IsDone());
    // Result would throw if the request had failed. A template without a UiCanvas is logged as an
    // error, but the task itself completes normally.
    untyped.Result();
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "Popup [Test/NoCanvas] missing UiCanvas"));
    EXPECT_EQ(stats.built[kNoCanvas], 1);

    // The typed form asks for the class itself: a TestPopup template has no OtherPopup.
    engine::Task<engine::Ref<OtherPopup>> typed = manager->ShowAsync<OtherPopup>(TypePopup::PopupSetting);
    ASSERT_TRUE(typed.IsDone());
    EXPECT_FALSE(typed.Result());
    // The message speaks of UiCanvas even when the typed form asked for another class.
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "Popup [Test/A] missing UiCanvas"));

    EXPECT_FALSE(manager->HasPopupShow());
    EXPECT_EQ(manager->CachedInstance(kNoCanvas), nullptr);
    EXPECT_EQ(manager->CachedInstance(kA), nullptr);
    StepFrames(1, kDt);
    EXPECT_EQ(root->ChildCount(), 0);  // both copies destroyed

    // Nothing was cached: the next request makes the instance.
    EXPECT_NE(Open(TypePopup::PopupSetting), nullptr);
    // One copy was made and destroyed by the refused typed request, and the second is the one
    // opened here.
    EXPECT_EQ(stats.built[kA], 2);
}

TEST_F(PopupManagerTest, TypedRequestForAnOpenInstanceOfAnotherClassFailsAndOpensNothing) {
    Build();
    Settle();
    TestPopup* a = Open(TypePopup::PopupSetting);
    a->Show(false);
    engine::Task<engine::Ref<OtherPopup>> wrong = manager->ShowAsync<OtherPopup>(TypePopup::PopupSetting);
    ASSERT_TRUE(wrong.IsDone());
    // With an instance already cached, a class mismatch throws. With none cached, as in the test
    // above, it logs and gives an empty reference.
    EXPECT_THROW(wrong.Result(), std::runtime_error);
    EXPECT_FALSE(manager->HasPopupShow());
    // Still 1 from the first opening: the class is checked before Init is called, so a refused
    // request leaves the instance untouched.
    EXPECT_EQ(a->inits, 1);
    EXPECT_EQ(Open(TypePopup::PopupSetting), a);  // the right class still opens it
}

TEST_F(PopupManagerTest, KindWithoutAnAddressFailsWithAMissingKeyError) {
    Build();
    Settle();
    engine::Task<> task = manager->ShowAsync(TypePopup::PopupDailyReward);
    ASSERT_TRUE(task.IsDone());
    // The kind is not in the table, so the request fails at the address lookup and never reaches
    // the loader.
    EXPECT_THROW(task.Result(), std::out_of_range);
    EXPECT_FALSE(manager->HasPopupShow());
    EXPECT_EQ(stats.loadOrder.size(), 5u);  // the preload's only
}

TEST_F(PopupManagerTest, PreloadEndsAtAFailedLoadAndTheKindsLeftLoadAtTheirRequest) {
    engine::Templates::Unregister(kB);
    Build();
    Settle();
    // The load of B is tried and fails, and the preload stops there: C and the two entries after
    // it are not attempted.
    EXPECT_EQ(stats.loadOrder, (std::vector<std::string>{kA, kB}));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "Preloading popup [Test/B] failed"));
    EXPECT_EQ(ServiceLocator::TryGet<IPopupSerive>(), manager);

    EXPECT_NE(Open(TypePopup::PopupRodShop), nullptr);
    // The single load of C comes from the request, as the preload never got that far.
    EXPECT_EQ(stats.loads[kC], 1);
}

TEST_F(PopupManagerTest, FailedLoadFailsTheRequestAndTheNextRequestLoadsAgain) {
    engine::Templates::Unregister(kA);
    Build();
    Settle();  // the preload fails at A
    engine::Task<> failed = manager->ShowAsync(TypePopup::PopupSetting);
    StepFrames(2, kDt);
    ASSERT_TRUE(failed.IsDone());
    EXPECT_THROW(failed.Result(), std::runtime_error);
    // The failed handle is dropped. If it were kept, later requests would find the old failure and
    // not load again.
    EXPECT_FALSE(manager->HasTemplateHandle(kA));
    EXPECT_EQ(manager->CachedInstance(kA), nullptr);
    EXPECT_FALSE(manager->HasPopupShow());

    // Makes the address loadable again, so the next request differs from the failed one only in
    // the template being there.
    RegisterTestPopup(kA);
    TestPopup* a = Open(TypePopup::PopupSetting);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(stats.loads[kA], 3);  // preload, failed request, retry
    EXPECT_TRUE(manager->HasTemplateHandle(kA));
    EXPECT_EQ(StackNow(), (std::vector<UiCanvas*>{a}));
}

TEST_F(PopupManagerTest, RequestAheadOfThePreloadLoadsItsTemplateAndThePreloadSkipsIt) {
    Build();
    engine::Task<> early = manager->ShowAsync(TypePopup::PopupRateUs);  // last in the table
    StepFrames(1, kDt);
    EXPECT_TRUE(early.IsDone());
    EXPECT_TRUE(manager->HasPopupShow());
    Settle();
    // A was already loading when the service woke, so the request comes second. The preload then
    // goes on with B, C and NoCanvas and passes over Other, whose template is present.
    EXPECT_EQ(stats.loadOrder, (std::vector<std::string>{kA, kOther, kB, kC, kNoCanvas}));
    EXPECT_EQ(stats.loads[kOther], 1);
}

TEST_F(PopupManagerTest, ConcurrentRequestsForOneAddressShareOneLoadAndOneInstance) {
    Build();
    // The preload is loading A; C is not started yet.
    std::vector<int> inits;
    auto first = manager->ShowAsync<TestPopup>(TypePopup::PopupRodShop, [&] { inits.push_back(1); });
    auto second = manager->ShowAsync<TestPopup>(TypePopup::PopupRodShop, [&] { inits.push_back(2); });
    // Asks for the address the preload is busy with, so it has to wait on that load and not start
    // another.
    auto joinsPreload = manager->ShowAsync<TestPopup>(TypePopup::PopupSetting);
    StepFrames(1, kDt);
    ASSERT_TRUE(first.IsDone() && second.IsDone() && joinsPreload.IsDone());
    TestPopup* c = first.Result().Get();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(second.Result().Get(), c);
    EXPECT_NE(joinsPreload.Result().Get(), nullptr);
    // Both callbacks run, in the order of the requests, although the requests share one popup.
    EXPECT_EQ(inits, (std::vector<int>{1, 2}));
    EXPECT_EQ(stats.built[kC], 1);
    EXPECT_EQ(stats.built[kA], 1);
    // Three requests make two entries, one for C and one for A.
    EXPECT_EQ(StackNow().size(), 2u);

    Settle();
    EXPECT_EQ(stats.loads[kC], 1);
    EXPECT_EQ(stats.loads[kA], 1);
}

TEST_F(PopupManagerTest, DestroyingTheServiceCancelsTheLoadOfARequest) {
    stats.hold = true;
    Build();
    engine::Task<> request = manager->ShowAsync(TypePopup::PopupRodShop);
    StepFrames(1, kDt);
    // Two loads are pending now: A from the preload and C from the request.
    EXPECT_FALSE(request.IsDone());

    engine::Destroy(manager->GetGameObject());
    StepFrames(2, kDt);
    ASSERT_TRUE(request.IsDone());
    EXPECT_THROW(request.Result(), engine::TaskCanceled);

    // The load completing afterwards makes nothing.
    stats.held[kC].Succeed(engine::Templates::Find(kC));
    stats.held[kA].Succeed(engine::Templates::Find(kA));
    StepFrames(2, kDt);
    EXPECT_TRUE(stats.built.empty());
    // A has completed, yet B was never loaded, so the preload ended with the service too.
    EXPECT_EQ(stats.loadOrder, (std::vector<std::string>{kA, kC}));
}

TEST_F(PopupManagerTest, CloseAllHidesTopFirstAndEmptiesTheStack) {
    Build();
    Settle();
    Open(TypePopup::PopupSetting);
    Open(TypePopup::PopupFishShop);
    Open(TypePopup::PopupRodShop);
    manager->CloseAll();
    // Opened as A, B, C and hidden in reverse, so each hide pops the entry of the popup being
    // hidden.
    EXPECT_EQ(stats.hides, (std::vector<std::string>{kC, kB, kA}));
    EXPECT_FALSE(manager->HasPopupShow());
    EXPECT_FALSE(Instance(kA)->GetGameObject()->ActiveSelf());
}

TEST_F(PopupManagerTest, RemoveFromStackKeepsTheOrderOfTheRest) {
    Build();
    Settle();
    TestPopup* a = Open(TypePopup::PopupSetting);
    TestPopup* b = Open(TypePopup::PopupFishShop);
    TestPopup* c = Open(TypePopup::PopupRodShop);
    manager->RemoveFromStack(b);
    EXPECT_EQ(StackNow(), (std::vector<UiCanvas*>{a, c}));
    EXPECT_TRUE(b->isShow);  // removing hides nothing
}

TEST_F(PopupManagerTest, ReleaseAllForgetsTemplatesAndInstancesSoTheNextRequestLoadsAgain) {
    Build();
    Settle();
    TestPopup* a = Open(TypePopup::PopupSetting);
    // A Ref turns empty when its object is destroyed, which a plain pointer cannot show.
    engine::Ref<TestPopup> old(a);
    manager->ReleaseAll();
    EXPECT_FALSE(manager->HasPopupShow());
    EXPECT_FALSE(manager->HasTemplateHandle(kA));
    StepFrames(1, kDt);
    EXPECT_FALSE(old);

    TestPopup* again = Open(TypePopup::PopupSetting);
    ASSERT_NE(again, nullptr);
    // One load by the preload and one by this request, since ReleaseAll dropped the first handle.
    EXPECT_EQ(stats.loads[kA], 2);
    EXPECT_EQ(stats.built[kA], 2);
}

TEST_F(PopupManagerTest, RegisterCameraMakesItTheWorldCameraOfThePopupCanvas) {
    Build();
    auto* camera = GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
    manager->RegisterCamera(camera);
    EXPECT_EQ(canvas->worldCamera.Get(), camera);
}

TEST_F(PopupManagerTest, RasterizingAheadPaintsThePopupsSpritesWithoutWakingOrKeepingACopy) {
    const std::string kArt = "Test/Art";
    const char* square =
        R"({"size": [8, 8], "shapes": [{"type": "rect", "rect": [0, 0, 8, 8], "fill": "#FF0000"}]})";
    const engine::Sprite* named = engine::Sprites::FromJsonText("test/popup_ahead_named", square);
    const engine::Sprite* later = engine::Sprites::FromJsonText("test/popup_ahead_later", square);
    // The version of a sprite rises when it is painted, so a higher number later on is the proof
    // of rasterising.
    const uint64_t namedVersion = named->Version(), laterVersion = later->Version();
    int awakes = 0;
    engine::Templates::Register(kArt, std::make_shared<engine::Template>("Art", [&](GameObject& top) {
                                    ++stats.built[kArt];
                                    auto* popup = top.AddComponent<ArtPopup>();
                                    popup->awakes = &awakes;
                                    popup->shownLater = later;
                                    auto* child = GameObject::Create("Picture", top.GetTransform());
                                    child->AddComponent<engine::Image>()->sprite = named;
                                }));
    auto table = std::make_shared<DataPopup>();
    table->SetAddress(TypePopup::PopupSetting, kArt);
    table->SetAddress(TypePopup::PopupFishShop, kA);
    data = table;

    // Off (as a bare service is): the preload builds nothing and paints nothing.
    Build();
    Settle();
    EXPECT_TRUE(stats.built.empty());
    EXPECT_EQ(named->Version(), namedVersion);
    // The first service is taken down before the second wakes, so only one is registered and at
    // work at a time.
    engine::Destroy(manager->GetGameObject());
    StepFrames(1, kDt);

    GameObject* object = GameObject::Create("PopupManager");
    root = GameObject::Create("PopupRoot", object->GetTransform())->GetTransform();
    {
        // The inner block ends the scope before Settle, so the service wakes with prepareAhead set
        // and its preload runs in the frames that follow.
        engine::World::ConstructionScope scope(world());
        manager = object->AddComponent<TestPopupManager>();
        manager->stats = &stats;
        manager->dataPopup = data;
        manager->popupRoot = root;
        manager->prepareAhead = true;
    }
    Settle();
    EXPECT_GT(named->Version(), namedVersion);  // rasterised
    // No Image in the template holds this sprite, so it was found through AddSpritesShownLater.
    EXPECT_GT(later->Version(), laterVersion);
    EXPECT_EQ(awakes, 0);                               // the scanned copy never woke
    EXPECT_EQ(root->ChildCount(), 0);                   // and is gone
    EXPECT_EQ(manager->CachedInstance(kArt), nullptr);  // no instance before a request

    // A request still makes the one instance, which wakes.
    engine::Task<> show = manager->ShowAsync(TypePopup::PopupSetting);
    StepFrames(2, kDt);
    EXPECT_TRUE(show.IsDone());
    EXPECT_NE(manager->CachedInstance(kArt), nullptr);
    EXPECT_EQ(awakes, 1);
}

// The warm-up paints a fixed number of sprites a frame, so how many frames it takes does not depend on the
// machine's speed.
TEST_F(PopupManagerTest, RasterizingAheadPaintsAFixedNumberOfSpritesAFrame) {
    constexpr int kPerFrame = PopupManager::kWarmUpSpritesPerFrame;
    const std::string kArt = "Test/ManyArt";
    const char* square =
        R"({"size": [8, 8], "shapes": [{"type": "rect", "rect": [0, 0, 8, 8], "fill": "#00FF00"}]})";
    std::vector<const engine::Sprite*> sprites;
    std::vector<uint64_t> versions;
    // One sprite more than two full frames can paint, so the work must spread over three frames
    // with a single sprite left for the last.
    for (int i = 0; i < 2 * kPerFrame + 1; ++i) {
        // The index gives each sprite its own name, so every one has to be painted by itself.
        sprites.push_back(engine::Sprites::FromJsonText("test/popup_budget_" + std::to_string(i), square));
        versions.push_back(sprites.back()->Version());
    }
    engine::Templates::Register(
        kArt, std::make_shared<engine::Template>("ManyArt", [&](GameObject& top) {
            top.AddComponent<OtherPopup>();
            for (const engine::Sprite* sprite : sprites)
                GameObject::Create("Picture", top.GetTransform())->AddComponent<engine::Image>()->sprite =
                    sprite;
        }));
    auto table = std::make_shared<DataPopup>();
    table->SetAddress(TypePopup::PopupSetting, kArt);
    data = table;

    Build(true);
    std::vector<int> painted;  // after each frame
    for (int frame = 0; frame < 12; ++frame) {
        StepFrames(1, kDt);
        int count = 0;
        // Counts the sprites painted since the start, so the series is a running total and not the
        // work of one frame.
        for (size_t i = 0; i < sprites.size(); ++i) count += sprites[i]->Version() > versions[i] ? 1 : 0;
        painted.push_back(count);
    }
    // The frames spent on loading paint nothing and their number does not matter, so the
    // comparison starts at the first frame that painted.
    const auto first = std::find_if(painted.begin(), painted.end(), [](int count) { return count > 0; });
    ASSERT_LE(first + 3, painted.end());
    // If kPerFrame were 4, there would be nine sprites and the totals would read 4, 8, 9.
    EXPECT_EQ(std::vector<int>(first, first + 3),
              (std::vector<int>{kPerFrame, 2 * kPerFrame, 2 * kPerFrame + 1}))
        << ::testing::PrintToString(painted);
}

}  // namespace
