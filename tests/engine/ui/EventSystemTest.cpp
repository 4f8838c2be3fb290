/*
 * Drives pointer input through the event system and compares the exact order of events that
 * handlers receive, then checks button clicks and their listeners on top of that. Boxes get
 * recorders that append to one log shared by the fixture, so the order between different objects
 * is visible too. Take empties that log, which means an expectation covers just what happened
 * since the previous Take. The pointer stays where the last gesture left it, so a later tap may
 * begin with an exit from the old target or lack an enter.
 */
#include "engine/ui/EventSystem.h"

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestSupport.h"

using namespace engine;
using namespace engine::uitest;

namespace {

class EventSystemTest : public UiFixture {};

TEST_F(EventSystemTest, PressReleaseAndClickGoToTheTopmostTargetOnly) {
    // A covers 200 to 400 on both axes and B covers 280 to 480, so (220, 220) further down lies
    // outside B.
    Image* a = Box("A", Root(), {300, 300}, {200, 200});
    Image* b = Box("B", Root(), {380, 380}, {200, 200});  // later sibling: drawn over A
    Record<PointerRecorder>(a);
    Record<PointerRecorder>(b);

    Tap({400, 400});  // over both
    EXPECT_EQ(Take(), (EventLog{"B:enter", "B:down", "B:up", "B:click"}));
    EXPECT_TRUE(EventSystem::IsPointerOverUI());

    Tap({220, 220});  // over A alone
    EXPECT_EQ(Take(), (EventLog{"B:exit", "A:enter", "A:down", "A:up", "A:click"}));

    Tap({900, 1500});  // over nothing
    EXPECT_EQ(Take(), (EventLog{"A:exit"}));
    EXPECT_FALSE(EventSystem::IsPointerOverUI());
}

TEST_F(EventSystemTest, APressGoesToTheNearestAncestorWithAHandler) {
    Image* panel = Box("Panel", Root(), {540, 960}, {600, 600});
    // The centre is measured from the panel's bottom-left corner at (240, 660), which puts the
    // icon at (540, 960) on the screen, the middle of the panel.
    Image* icon = Box("Icon", panel->GetTransform(), {300, 300}, {100, 100});
    Record<PointerRecorder>(panel);
    Tap({540, 960});  // on the icon, which has no handler
    EXPECT_EQ(Take(), (EventLog{"Panel:enter", "Panel:down", "Panel:up", "Panel:click"}));
    // Hover reports the object the raycast hit, not the ancestor whose handler received the
    // events.
    EXPECT_EQ(events.HoveredObject(), icon->GetGameObject());
}

// P covers 100 to 500 on both axes and C covers 150 to 250 inside it. Moving onto a child does not
// leave the parent, so P gets no exit until the pointer is outside both. No button is pressed
// here: hover works from movement alone.
TEST_F(EventSystemTest, EnterAndExitFollowTheHierarchy) {
    Image* parent = Box("P", Root(), {300, 300}, {400, 400});
    Image* child = Box("C", parent->GetTransform(), {100, 100}, {100, 100});  // at screen (200, 200)
    Image* other = Box("D", Root(), {800, 1500}, {200, 200});
    Record<PointerRecorder>(parent);
    Record<PointerRecorder>(child);
    Record<PointerRecorder>(other);

    MoveTo({200, 200});
    EXPECT_EQ(Take(), (EventLog{"P:enter", "C:enter"}));  // outermost first
    MoveTo({210, 190});
    EXPECT_EQ(Take(), EventLog{});  // no repeats while inside
    MoveTo({400, 400});
    EXPECT_EQ(Take(), (EventLog{"C:exit"}));  // still inside the parent
    MoveTo({200, 200});
    EXPECT_EQ(Take(), (EventLog{"C:enter"}));
    MoveTo({800, 1500});
    EXPECT_EQ(Take(), (EventLog{"C:exit", "P:exit", "D:enter"}));  // deepest first
    MoveTo({1000, 100});
    EXPECT_EQ(Take(), (EventLog{"D:exit"}));
}

TEST_F(EventSystemTest, AClickNeedsTheReleaseOnThePressedObject) {
    Image* a = Box("A", Root(), {200, 200}, {200, 200});
    Image* b = Box("B", Root(), {600, 200}, {200, 200});
    Record<PointerRecorder>(a);
    Record<PointerRecorder>(b);

    Press({200, 200});
    MoveTo({600, 200});
    Release({600, 200});
    // The release goes to A, which took the press, although the pointer is over B by then. B sees
    // just the hover, and neither gets a click because the press and release targets differ.
    EXPECT_EQ(Take(), (EventLog{"A:enter", "A:down", "A:exit", "B:enter", "A:up"}));

    Press({600, 200});
    MoveTo({900, 900});
    MoveTo({610, 210});
    Release({610, 210});  // back on the pressed object: still a click
    EXPECT_EQ(Take(), (EventLog{"B:down", "B:exit", "B:enter", "B:up", "B:click"}));
}

// Row covers x 390 to 690 and y 910 to 1010. It handles no drag events, so List above it becomes
// the drag target while Row takes the press. The first move is about 5.8 units and stays a click.
TEST_F(EventSystemTest, ADragOfTheParentTakesTheGestureFromThePressedButton) {
    Image* list = Box("List", Root(), {540, 960}, {800, 800});
    Image* row = Box("Row", list->GetTransform(), {400, 400}, {300, 100});
    Record<DragRecorder>(list);
    Record<PointerRecorder>(row);

    // Under the drag threshold the press stays a click.
    Press({540, 960});
    MoveTo({545, 963});
    Release({545, 963});
    EXPECT_EQ(Take(), (EventLog{"Row:enter", "Row:down", "List:init", "Row:up", "Row:click"}));

    Press({540, 960});
    MoveTo({540, 1000});  // 40 units: a drag
    MoveTo({540, 1000});  // no movement: no drag event
    MoveTo({540, 1100});
    Release({540, 1100});
    // Once the drag begins, Row gets its up at once and loses the press, so the final release
    // brings it neither a second up nor a click. The exit comes later, when the pointer passes
    // Row's top edge at 1010.
    EXPECT_EQ(Take(), (EventLog{"Row:down", "List:init", "List:begin", "Row:up", "List:drag", "Row:exit",
                                "List:drag", "List:end"}));
}

// What lets the pointer pass through the top box B to the box A under it, and what does not.
struct PassThroughCase {
    const char* name;
    // Runs after both boxes have their recorders and before the tap. It gets the top box and the
    // object of the full-screen group that holds it, so a case can act on either level.
    std::function<void(Image* top, GameObject* group)> setup;
    const char* expected;  // the box that takes the click
};

void PrintTo(const PassThroughCase& c, std::ostream* os) {
    *os << c.name;
}

class EventSystemPassThroughTest : public UiFixture, public ::testing::WithParamInterface<PassThroughCase> {};

TEST_P(EventSystemPassThroughTest, ClickReachesTheExpectedBox) {
    Image* a = Box("A", Root(), {500, 500}, {300, 300});
    // The group is a later sibling of A, so B inside it is drawn over A. Stretched to the root
    // canvas, it shares the screen's bottom-left corner, and both boxes therefore land on the same
    // spot.
    RectTransform* group = UiBuilder::CreateRect("Group", Root());
    group->StretchToParent();
    Image* b = Box("B", group, {500, 500}, {300, 300});
    Record<PointerRecorder>(a);
    Record<PointerRecorder>(b);
    GetParam().setup(b, group->GetGameObject());

    Tap({500, 500});
    const std::string target = GetParam().expected;
    EXPECT_EQ(Take(), (EventLog{target + ":enter", target + ":down", target + ":up", target + ":click"}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EventSystemPassThroughTest,
    ::testing::Values(
        PassThroughCase{"Plain", [](Image*, GameObject*) {}, "B"},
        PassThroughCase{"NoRaycastTarget", [](Image* b, GameObject*) { b->raycastTarget = false; }, "A"},
        PassThroughCase{"GroupOnTheBoxBlocksNothing",
                        [](Image* b, GameObject*) {
                            b->GetGameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false;
                        },
                        "A"},
        PassThroughCase{"GroupOnAParentBlocksNothing",
                        [](Image*, GameObject* g) { g->AddComponent<CanvasGroup>()->blocksRaycasts = false; },
                        "A"},
        PassThroughCase{"DisabledGroupIsIgnored",
                        [](Image*, GameObject* g) {
                            auto* group = g->AddComponent<CanvasGroup>();
                            group->blocksRaycasts = false;
                            group->SetEnabled(false);
                        },
                        "B"},
        PassThroughCase{"IgnoreParentGroupsBlocksAgain",
                        [](Image* b, GameObject* g) {
                            g->AddComponent<CanvasGroup>()->blocksRaycasts = false;
                            // The box's own group stops the upward search, so the parent's
                            // blocksRaycasts = false no longer reaches it, and its own setting,
                            // left at the default, blocks.
                            b->GetGameObject()->AddComponent<CanvasGroup>()->ignoreParentGroups = true;
                        },
                        "B"},
        PassThroughCase{"TransparentGroupStillBlocks",
                        [](Image*, GameObject* g) { g->AddComponent<CanvasGroup>()->alpha = 0; }, "B"},
        PassThroughCase{"InactiveBox", [](Image* b, GameObject*) { b->GetGameObject()->SetActive(false); },
                        "A"},
        PassThroughCase{"DisabledImage", [](Image* b, GameObject*) { b->SetEnabled(false); }, "A"}),
    [](const ::testing::TestParamInfo<PassThroughCase>& p) { return std::string(p.param.name); });

TEST_F(EventSystemTest, AHigherSortingOrderCanvasIsOnTopWhateverTheCreationOrder) {
    // Created before Back, so creation order alone would put it underneath; order 5 against 0
    // lifts it on top.
    Canvas* front = UiBuilder::CreateCanvas("Front", 5);
    Canvas* back = UiBuilder::CreateCanvas("Back", 0);
    Record<PointerRecorder>(Box("FrontBox", front->GetTransform(), {540, 960}, {200, 200}));
    Record<PointerRecorder>(Box("BackBox", back->GetTransform(), {540, 960}, {200, 200}));
    Tap({540, 960});
    EXPECT_EQ(Take(), (EventLog{"FrontBox:enter", "FrontBox:down", "FrontBox:up", "FrontBox:click"}));

    // The new order must apply to the next tap without the canvas being rebuilt. Now -1 is below 0
    // and BackBox wins, after FrontBox gets the exit for the hover it still held.
    front->sortingOrder = -1;
    Tap({540, 960});
    EXPECT_EQ(Take(),
              (EventLog{"FrontBox:exit", "BackBox:enter", "BackBox:down", "BackBox:up", "BackBox:click"}));
}

TEST_F(EventSystemTest, AClickHandlerMayDestroyWhatWasClicked) {
    Image* a = Box("A", Root(), {500, 500}, {300, 300});
    auto* recorder = Record<PointerRecorder>(a);
    // Destroys the object while the event system is still dispatching to it. The later movement
    // checks that no exit or other event is sent to the destroyed object, even though it was
    // hovered when it went away.
    recorder->onClick = [a] { Destroy(a->GetGameObject()); };
    Tap({600, 600});
    EXPECT_EQ(Take(), (EventLog{"A:enter", "A:down", "A:up", "A:click"}));
    MoveTo({601, 601});
    Tap({600, 600});
    EXPECT_EQ(Take(), EventLog{});  // A is gone; nothing else is there
}

class ButtonTest : public UiFixture {
protected:
    // Puts the button's centre on the point that TapButton hits. The counting listener is added
    // first, so it is included in later listener counts and runs ahead of listeners that a test
    // adds.
    ButtonTest() {
        button = UiBuilder::CreateButton("Button", Root(), "", "Go", {300, 120});
        UiBuilder::Place(RectTransform::Of(button->GetGameObject()), {0, 0}, {0.5f, 0.5f}, {540, 960});
        button->onClick.AddListener([this] { ++clicks; });
    }
    void TapButton() { Tap({540, 960}); }

    Button* button = nullptr;
    int clicks = 0;
};

// The button's own flag and the flag of a CanvasGroup on the same object each suffice to block a
// click. Both are consulted per press, so switching one back on takes effect at the next tap.
TEST_F(ButtonTest, ClicksOnlyWhileInteractable) {
    TapButton();
    EXPECT_EQ(clicks, 1);

    button->SetInteractable(false);
    TapButton();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button->IsPressed());
    button->Press();  // from code too
    EXPECT_EQ(clicks, 1);

    button->SetInteractable(true);
    TapButton();
    EXPECT_EQ(clicks, 2);

    auto* group = button->GetGameObject()->AddComponent<CanvasGroup>();
    group->interactable = false;
    TapButton();
    EXPECT_EQ(clicks, 2);
    group->interactable = true;
    TapButton();
    EXPECT_EQ(clicks, 3);
}

TEST_F(ButtonTest, TheLabelDoesNotStealThePress) {
    // The label child covers the button but is no raycast target.
    Text* label = button->GetGameObject()->GetComponentInChildren<Text>();
    ASSERT_NE(label, nullptr);
    EXPECT_FALSE(label->raycastTarget);
    TapButton();
    EXPECT_EQ(clicks, 1);
}

// Gives the listener tests a member function to bind, next to delegates made from lambdas.
class Counter : public Component {
public:
    int count = 0;
    void Count() { ++count; }
};

TEST_F(ButtonTest, ListenersCanBeRemovedAgain) {
    int lambdaCalls = 0;
    // Kept in a named variable because removal looks for an equal delegate: the same variable has
    // to be passed to AddListener and RemoveListener.
    Delegate<void()> lambda = [&lambdaCalls] { ++lambdaCalls; };
    auto* counter = button->GetGameObject()->AddComponent<Counter>();
    button->onClick.AddListener(lambda);
    button->onClick.AddListener(Delegate<void()>::Bind(counter, &Counter::Count));
    // The fixture's own counting listener plus the two added here.
    EXPECT_EQ(button->onClick.ListenerCount(), 3);

    TapButton();
    EXPECT_EQ(lambdaCalls, 1);
    EXPECT_EQ(counter->count, 1);

    button->onClick.RemoveListener(lambda);
    button->onClick.RemoveListener(Delegate<void()>::Bind(counter, &Counter::Count));  // an equal delegate
    EXPECT_EQ(button->onClick.ListenerCount(), 1);
    TapButton();
    EXPECT_EQ(lambdaCalls, 1);
    EXPECT_EQ(counter->count, 1);
    EXPECT_EQ(clicks, 2);

    // This drops the fixture's listener as well, which is why clicks stays at 2 after another tap.
    button->onClick.RemoveAllListeners();
    TapButton();
    EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonTest, AListenerRemovedDuringAClickStillRunsThatClickOnly) {
    int second = 0;
    Delegate<void()> secondListener = [&second] { ++second; };
    // Runs before secondListener because it is added first, so the removal happens while the
    // second call of that click is still pending. On the next tap it asks to remove a listener
    // that is already gone, which changes nothing.
    Delegate<void()> remover = [&] { button->onClick.RemoveListener(secondListener); };
    button->onClick.AddListener(remover);
    button->onClick.AddListener(secondListener);
    TapButton();
    EXPECT_EQ(second, 1);  // the walk is over a snapshot
    TapButton();
    EXPECT_EQ(second, 1);
    EXPECT_EQ(clicks, 2);
}

}  // namespace
