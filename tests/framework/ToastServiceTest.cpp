/*
 * Runs ToastService, ToastPool and ToastView in a test world and watches which toast view is
 * active from frame to frame. A message goes into a queue; the service takes a view from the pool,
 * fades it in, holds it, fades it out, gives it back and turns to the next message.
 * BuildFromTemplate makes the service as start-up does, while Build sets its fields before it
 * wakes. Record steps the world and turns what it sees into time spans, which the tests compare
 * with a nominal toast length plus a few frames of slack.
 */
#include "framework/Toast/ToastService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/render/Screen.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiSystem.h"
#include "framework/Services/ServiceLocator.h"
#include "framework/Toast/ToastPool.h"
#include "framework/Toast/ToastView.h"
#include "support/WorldFixture.h"

namespace {

constexpr float kDt = 1.0f / 64.0f;
// One toast of 2 s: 0.15 s in, 2 s, 0.15 s out, each fade rounded up to whole frames.
constexpr double kToastSeconds = 2.3;
// 0.15 s is 9.6 frames of 1/64 s, so each fade takes 10. With 128 frames of waiting a toast lasts
// 148 frames, or 2.3125 s, which is 0.8 of a frame over the nominal length and well inside this
// slack.
constexpr double kFrameSlack = 3 * kDt;

// A stretch of frames during which one view showed one message.
struct Shown {
    std::string message;
    ToastView* view = nullptr;
    double start = 0;
    // -1 marks a span that is still open; the game clock does not go below zero, so a real end
    // cannot be mistaken for it.
    double end = -1;
};

class ToastServiceTest : public testing_support::WorldFixture {
protected:
    ToastServiceTest() { ServiceLocator::ClearAll(); }
    ~ToastServiceTest() override {
        // A service takes itself out of the locator when destroyed, so the world goes first and
        // the locator is cleared after it.
        world_.reset();
        ServiceLocator::ClearAll();
    }

    // The service as the start-up scene makes it.
    ToastService* BuildFromTemplate() {
        auto* service = ToastService::CreateTemplate()->Instantiate<ToastService>();
        service->Initialize();
        return service;
    }

    // A service with its design-time fields set before it wakes.
    ToastService* Build(int preloadCount, engine::TemplatePtr viewTemplate = ToastView::CreateTemplate()) {
        // The scope ends when the function returns, so the service wakes with its count, template
        // and root in place. The root is an object of its own, so its children are the toast
        // views.
        engine::World::ConstructionScope scope(world());
        auto* object = engine::GameObject::Create("Toasts");
        auto* root = engine::GameObject::Create("Root", object->GetTransform());
        auto* service = object->AddComponent<ToastService>();
        service->preloadCount = preloadCount;
        service->toastTemplate = std::move(viewTemplate);
        service->toastRoot = root->GetTransform();
        return service;
    }

    // Lists idle views as well, since they stay under the root while inactive.
    static std::vector<ToastView*> Views(ToastService* service) {
        std::vector<ToastView*> views;
        for (engine::Transform* child : service->toastRoot->Children())
            if (auto* view = child->GetGameObject()->GetComponent<ToastView>()) views.push_back(view);
        return views;
    }
    // Looks at the view's own flag, not at its parents. When the whole service is disabled, this
    // still tells whether the view itself was hidden.
    static std::vector<ToastView*> ActiveViews(ToastService* service) {
        std::vector<ToastView*> active;
        for (ToastView* view : Views(service))
            if (view->GetGameObject()->ActiveSelf()) active.push_back(view);
        return active;
    }
    static float Alpha(ToastView* view) { return view->canvasGroup->alpha; }

    // Steps frames until nothing has shown for a while, recording what was on screen, one frame at a time.
    std::vector<Shown> Record(ToastService* service, double seconds) {
        std::vector<Shown> shown;
        // The loop runs for the whole of `seconds`, whatever is showing. A caller has to allow
        // enough time for the last toast to finish, or its span keeps the end of -1.
        for (double t = 0; t < seconds; t += kDt) {
            world().Tick(kDt);
            std::vector<ToastView*> active = ActiveViews(service);
            EXPECT_LE(active.size(), 1u) << "two toasts at once";
            double now = engine::Time::Now();
            bool open = !shown.empty() && shown.back().end < 0;
            // A span ends when the view is hidden, when another view takes over or when the same
            // view changes its text. Two equal messages in a row on one view would merge into one
            // span, so tests use different texts.
            if (open && (active.empty() || active[0] != shown.back().view ||
                         active[0]->text->text != shown.back().message))
                shown.back().end = now, open = false;
            // A new span may open in the frame that closed the last one, with the same `now`. That
            // is why tests can compare the end of one toast and the start of the next exactly.
            if (!open && !active.empty()) shown.push_back({active[0]->text->text, active[0], now});
        }
        return shown;
    }
};

TEST_F(ToastServiceTest, ThreeShowsInOneFramePlayOneAfterAnotherInCallOrder) {
    ToastService* service = BuildFromTemplate();
    ASSERT_EQ(service->Pool().CreatedCount(), 3);
    service->Show("Not enough coins");
    service->Show("No fish to sell");
    service->Show("Map unlocked");
    EXPECT_TRUE(service->IsPlaying());

    // Three toasts take just under 7 s, so 8 s also covers the return of the last view.
    std::vector<Shown> shown = Record(service, 8);
    ASSERT_EQ(shown.size(), 3u);
    const char* expected[] = {"Not enough coins", "No fish to sell", "Map unlocked"};
    for (size_t i = 0; i < shown.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(shown[i].message, expected[i]);
        EXPECT_NEAR(shown[i].end - shown[i].start, kToastSeconds, kFrameSlack);
        if (i > 0) {
            EXPECT_DOUBLE_EQ(shown[i].start, shown[i - 1].end);  // the next one follows at once
        }
    }
    EXPECT_NEAR(shown[0].start, 0, kFrameSlack);

    // Pooled views are reused, oldest idle first; none is made and every one is back, hidden.
    EXPECT_EQ(service->Pool().CreatedCount(), 3);
    EXPECT_EQ(service->Pool().IdleCount(), 3);
    EXPECT_NE(shown[0].view, shown[1].view);
    EXPECT_FALSE(service->IsPlaying());
    for (ToastView* view : Views(service)) {
        EXPECT_FALSE(view->GetGameObject()->ActiveSelf());
        EXPECT_EQ(Alpha(view), 0.0f);
    }
    EXPECT_FALSE(log().Contains(engine::LogLevel::Error, ""));
}

TEST_F(ToastServiceTest, OneViewServesEveryToastAndFadesInStaysAndFadesOut) {
    ToastService* service = Build(1);
    service->Show("a");
    service->Show("b");
    // Show takes a view within the call, before a frame has run, and the view starts fully
    // transparent.
    ASSERT_EQ(ActiveViews(service).size(), 1u);
    ToastView* view = ActiveViews(service)[0];
    EXPECT_EQ(view->text->text, "a");
    EXPECT_EQ(Alpha(view), 0.0f);

    StepSeconds(0.0625);  // part of the way in
    EXPECT_GT(Alpha(view), 0.0f);
    EXPECT_LT(Alpha(view), 1.0f);
    // 0.3125 s in: past the 0.15 s fade and into the wait.
    StepSeconds(0.25);
    EXPECT_EQ(Alpha(view), 1.0f);
    StepSeconds(1.875);  // 2.1875 s in: fading out
    EXPECT_GT(Alpha(view), 0.0f);
    EXPECT_LT(Alpha(view), 1.0f);

    // 2.4375 s in, while "a" ended at about 2.3 s.
    StepSeconds(0.25);  // "b" on the same view
    ASSERT_EQ(ActiveViews(service), std::vector<ToastView*>{view});
    EXPECT_EQ(view->text->text, "b");
    // Two toasts end at about 4.6 s and this step reaches 4.9375 s.
    StepSeconds(2.5);
    EXPECT_TRUE(ActiveViews(service).empty());
    EXPECT_EQ(service->Pool().CreatedCount(), 1);
}

TEST_F(ToastServiceTest, AShowDuringAToastWaitsUntilItHasFadedOut) {
    ToastService* service = Build(3);
    service->Show("first");
    StepSeconds(1);
    service->Show("second");
    ASSERT_EQ(ActiveViews(service).size(), 1u);
    EXPECT_EQ(ActiveViews(service)[0]->text->text, "first");
    // Only waiting messages are counted, not the one on screen.
    EXPECT_EQ(service->QueuedCount(), 1);

    std::vector<Shown> shown = Record(service, 4);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].message, "first");
    // Recording began one second into this toast, so its end is checked against the clock and not
    // its length.
    EXPECT_NEAR(shown[0].end, kToastSeconds, kFrameSlack);
    EXPECT_EQ(shown[1].message, "second");
    EXPECT_DOUBLE_EQ(shown[1].start, shown[0].end);
    EXPECT_NEAR(shown[1].end - shown[1].start, kToastSeconds, kFrameSlack);
}

TEST_F(ToastServiceTest, ATimeScaleOfZeroFreezesTheToastOnScreen) {
    ToastService* service = Build(3);
    service->Show("paused", 1);
    // Stops inside the 0.15 s fade, so that the pause below catches a value between 0 and 1.
    StepSeconds(0.0625);
    ToastView* view = ActiveViews(service).at(0);
    float midFade = Alpha(view);
    ASSERT_GT(midFade, 0.0f);

    engine::Time::SetTimeScale(0);
    StepSeconds(5);
    EXPECT_EQ(Alpha(view), midFade);
    EXPECT_EQ(ActiveViews(service), std::vector<ToastView*>{view});

    // Paused again during the wait.
    engine::Time::SetTimeScale(1);
    // 0.5 s of game time: the fade is over and the 1 s wait has begun.
    StepSeconds(0.4375);
    ASSERT_EQ(Alpha(view), 1.0f);
    engine::Time::SetTimeScale(0);
    StepSeconds(5);
    EXPECT_EQ(Alpha(view), 1.0f);

    engine::Time::SetTimeScale(1);
    StepSeconds(0.75);  // 1.25 s of game time: short of 0.15 + 1 + 0.15
    EXPECT_EQ(ActiveViews(service).size(), 1u);
    // 1.375 s of game time, past the 1.3 s total. The ten paused seconds count for nothing.
    StepSeconds(0.125);
    EXPECT_TRUE(ActiveViews(service).empty());
}

TEST_F(ToastServiceTest, ThePoolGrowsWhenEveryViewIsTakenAndSkipsDestroyedOnes) {
    auto* root = engine::GameObject::Create("Root");
    ToastPool pool(ToastView::CreateTemplate(), root->GetTransform(), 2);
    EXPECT_EQ(pool.CreatedCount(), 2);
    EXPECT_EQ(pool.IdleCount(), 2);

    ToastView* a = pool.Get();
    ToastView* b = pool.Get();
    ToastView* c = pool.Get();  // none idle: a new one
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(pool.CreatedCount(), 3);
    EXPECT_FALSE(c->GetGameObject()->ActiveSelf());
    EXPECT_EQ(c->GetTransform()->GetParent(), root->GetTransform());

    pool.Return(b);
    pool.Return(a);
    // Idle views wait in line. `b` was returned before `a`, so it comes out first although `a` was
    // handed back last.
    EXPECT_EQ(pool.Get(), b);  // the oldest idle view first
    pool.Return(c);
    engine::Destroy(a->GetGameObject());
    StepFrames(1);
    // The line held `a` and then `c`. The destroyed view is dropped on the way and does not come
    // out as null.
    EXPECT_EQ(pool.Get(), c);  // `a` is gone and skipped
    EXPECT_NE(pool.Get(), nullptr);
    // With nothing idle the last Get made a fourth view. The count covers views ever created, so
    // the destroyed one is still in it.
    EXPECT_EQ(pool.CreatedCount(), 4);

    // A service with nothing preloaded makes its first view on demand.
    ToastService* service = Build(0);
    EXPECT_EQ(service->Pool().CreatedCount(), 0);
    service->Show("made now");
    EXPECT_EQ(service->Pool().CreatedCount(), 1);
    EXPECT_EQ(ActiveViews(service).size(), 1u);
}

TEST_F(ToastServiceTest, ABrokenTemplateLogsAnErrorAndDropsTheToast) {
    // Builds an object without a ToastView, so the template exists but its copies cannot serve as
    // toasts.
    auto noView = std::make_shared<engine::Template>("NotAToast", [](engine::GameObject&) {});
    struct Case {
        const char* name;
        engine::TemplatePtr viewTemplate;
        const char* error;
    };
    for (const Case& c :
         {Case{"missing", nullptr, "no toast template"}, Case{"no view", noView, "has no ToastView"}}) {
        SCOPED_TRACE(c.name);
        log().Clear();
        ToastService* service = Build(3, c.viewTemplate);
        // The error comes from the preload as the service wakes, before a toast has been asked
        // for.
        EXPECT_TRUE(log().Contains(engine::LogLevel::Error, c.error));
        service->Show("lost");
        service->Show("lost too");
        // A toast without a view is dropped at once. If it stayed in the queue, the service would
        // count as playing and later messages would wait behind it.
        EXPECT_FALSE(service->IsPlaying());
        EXPECT_EQ(service->QueuedCount(), 0);
        StepFrames(2);
        EXPECT_EQ(service->toastRoot->ChildCount(), 0);  // the unusable copies are destroyed
    }
}

TEST_F(ToastServiceTest, DisablingTheServiceHidesTheToastAndTheQueueGoesOnWhenEnabledAgain) {
    ToastService* service = Build(3);
    service->Show("cut short");
    service->Show("next");
    StepSeconds(1);
    ToastView* first = ActiveViews(service).at(0);

    // Disabling ends the current toast for good: its view is hidden and made transparent, and its
    // message does not go back into the queue.
    service->GetGameObject()->SetActive(false);
    EXPECT_FALSE(service->IsPlaying());
    EXPECT_FALSE(first->GetGameObject()->ActiveSelf());
    EXPECT_EQ(Alpha(first), 0.0f);
    StepSeconds(1);
    // A disabled service still accepts messages but only queues them; playing starts again when it
    // is enabled.
    service->Show("later");

    service->GetGameObject()->SetActive(true);
    EXPECT_TRUE(service->IsPlaying());
    // Long enough for the two remaining toasts of about 2.3 s each.
    std::vector<Shown> shown = Record(service, 6);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].message, "next");
    EXPECT_EQ(shown[1].message, "later");
    EXPECT_EQ(service->Pool().CreatedCount(), 3);
}

TEST_F(ToastServiceTest, AViewDestroyedWhileShowingEndsItsToastAndTheNextOneStillPlays) {
    ToastService* service = Build(2);
    service->Show("gone");
    service->Show("still here");
    StepSeconds(0.5);
    engine::Destroy(ActiveViews(service).at(0)->GetGameObject());
    StepFrames(1);
    EXPECT_TRUE(ActiveViews(service).empty());
    // With the 0.5 s and the frame before it, this passes the 2.3 s of the lost toast. Its wait
    // runs to the end even though its view is gone.
    StepSeconds(1.875);  // the next toast takes over once the lost one's wait is over
    ASSERT_EQ(ActiveViews(service).size(), 1u);
    EXPECT_EQ(ActiveViews(service)[0]->text->text, "still here");
    StepSeconds(2.5);
    EXPECT_TRUE(ActiveViews(service).empty());
    EXPECT_FALSE(service->IsPlaying());
    // Two views were preloaded and the destroyed one cannot come back, so one is left.
    EXPECT_EQ(service->Pool().IdleCount(), 1);
}

TEST_F(ToastServiceTest, InitializeRegistersTheServiceAndKeepsItAcrossSceneLoads) {
    EXPECT_EQ(ServiceLocator::TryGet<IToastService>(), nullptr);
    ToastService* service = BuildFromTemplate();
    EXPECT_EQ(ServiceLocator::TryGet<IToastService>(), service);
    EXPECT_EQ(service->GetGameObject()->GetScene(), world().Scenes().KeptScene());

    ToastService* replacement = BuildFromTemplate();  // a later registration replaces the earlier one
    EXPECT_EQ(ServiceLocator::TryGet<IToastService>(), replacement);
    service->Show("playing when its service goes");
    StepFrames(4);
    // The earlier service goes in the middle of a fade. It must take only its own registration
    // away, so the replacement has to stay registered.
    engine::Destroy(service->GetGameObject());
    StepFrames(4);  // the drain and the fade stop without touching what is gone
    EXPECT_EQ(ServiceLocator::TryGet<IToastService>(), replacement);
    engine::Destroy(replacement->GetGameObject());
    StepFrames(1);
    EXPECT_EQ(ServiceLocator::TryGet<IToastService>(), nullptr);
}

TEST_F(ToastServiceTest, TheToastCanvasDrawsAbovePopupsInTheUpperHalfAndTakesNoTouches) {
    ToastService* service = BuildFromTemplate();
    auto* canvas = service->GetComponent<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_GE(canvas->sortingOrder, 1000);

    engine::EventSystem events;
    service->Show("over the game");
    StepSeconds(0.5);
    ToastView* view = ActiveViews(service).at(0);
    // Confirms that the toast is fully visible, so the empty raycast at the end cannot be put down
    // to a hidden view.
    ASSERT_EQ(Alpha(view), 1.0f);
    // The corners are read from the layout, so it is brought up to date first.
    engine::UiSystem::RefreshLayout();
    engine::Vector3 corners[4];
    engine::RectTransform::Of(view->GetGameObject())->GetWorldCorners(corners);
    // Corners 0 and 2 lie opposite each other, so their average is the centre.
    engine::Vector2 centre{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    engine::Vector2 screenCentre = canvas->WorldToScreen().Apply(centre);
    EXPECT_NEAR(screenCentre.x, 540, 1);
    EXPECT_GT(screenCentre.y, 1200);
    EXPECT_TRUE(events.RaycastAll(screenCentre).empty());
}

}  // namespace

namespace {

// A toast asked for next to a rect stands just below it, or just above it when below is off screen, and
// the next plain toast is back in the usual place.
TEST_F(ToastServiceTest, AToastNextToARectStandsClearOfIt) {
    ToastService* service = BuildFromTemplate();
    StepFrames(1, kDt);
    // Returns an empty rect when nothing is showing, so a failed expectation does not lead to
    // reading from an empty list.
    auto shownRect = [&] {
        std::vector<ToastView*> active = ActiveViews(service);
        EXPECT_EQ(active.size(), 1u);
        return active.empty() ? engine::Rect{}
                              : engine::RectTransformUtility::ScreenRect(
                                    engine::RectTransform::Of(active[0]->GetGameObject()));
    };
    service->Show("usual");
    StepFrames(2, kDt);
    const engine::Rect usual = shownRect();
    // Waits for the toast to finish, because the next one would otherwise be queued behind it and
    // the old rect would be measured.
    StepSeconds(kToastSeconds + kFrameSlack, kDt);

    const float width = engine::Screen::Width();
    // Reaches 40 below and 40 above the usual rect, so a toast left in its usual place would
    // overlap the card.
    const engine::Rect card{0, usual.y - 40, width, usual.height + 80};  // covers the usual place
    service->ShowNextTo("below", 2, card);
    StepFrames(2, kDt);
    const engine::Rect below = shownRect();
    // Here y grows upwards: below means that the top of the toast is at or under the bottom of the
    // card, with a gap of less than 40.
    EXPECT_LE(below.yMax(), card.yMin());
    EXPECT_GT(below.yMax(), card.yMin() - 40) << "right below it";
    StepSeconds(kToastSeconds + kFrameSlack, kDt);

    // Spans y from 20 to 220, which leaves only 20 beneath it. The toast has to go above, with its
    // bottom edge from 220 up to but not including 260.
    const engine::Rect low{0, 20, width, 200};  // no room below
    service->ShowNextTo("above", 2, low);
    StepFrames(2, kDt);
    const engine::Rect above = shownRect();
    EXPECT_GE(above.yMin(), low.yMax());
    EXPECT_LT(above.yMin(), low.yMax() + 40);
    StepSeconds(kToastSeconds + kFrameSlack, kDt);

    service->Show("usual again");
    StepFrames(2, kDt);
    EXPECT_FLOAT_EQ(shownRect().y, usual.y);
}

}  // namespace
