/*
 * Turns the polled mouse state into calls on UI handler interfaces. Each Process call raycasts at
 * the pointer, then updates hover, press, drag and release in that order, with one
 * PointerEventData shared by all the handlers. A press picks its down, click and drag targets
 * once, and later frames work from those stored references instead of searching again. Handlers
 * may destroy objects, so targets are held as Refs or ids and looked up again between calls.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/EventInterfaces.h"

namespace engine {

// The first instance constructed holds this until it is destroyed. An instance that already exists
// does not take over then; the next one constructed does.
EventSystem* EventSystem::current_ = nullptr;

namespace {

// Inactive objects, disabled components and components being destroyed yield nothing, so
// FindHandler passes over them to an ancestor.
template <typename Handler>
std::vector<Handler*> HandlersOn(GameObject* o) {
    std::vector<Handler*> out;
    if (!o || !o->ActiveInHierarchy()) return out;
    for (auto& c : o->Components()) {
        if (!c->IsEnabled() || c->IsDestroying()) continue;
        // The handler interfaces are not derived from Component, so only a runtime cast can tell
        // whether a component implements one.
        if (auto* h = dynamic_cast<Handler*>(c.get())) out.push_back(h);
    }
    return out;
}

// The object itself or its nearest ancestor with a handler of this kind.
template <typename Handler>
GameObject* FindHandler(GameObject* o) {
    for (; o; o = o->GetTransform()->GetParent() ? o->GetTransform()->GetParent()->GetGameObject() : nullptr)
        if (!HandlersOn<Handler>(o).empty()) return o;
    return nullptr;
}

// Calls every handler of the kind on the object; handlers may destroy things, so each call re-checks.
template <typename Handler, typename Call>
bool Execute(GameObject* o, Call&& call) {
    if (!o) return false;
    ObjectId id = o->GetId();
    auto handlers = HandlersOn<Handler>(o);
    std::vector<ObjectId> ids;
    // Ids are gathered before the first call, while every pointer is still valid. Afterwards a
    // handler may have destroyed its object or a sibling component, and the loop skips whichever
    // no longer resolves.
    for (Handler* h : handlers) ids.push_back(dynamic_cast<Component*>(h)->GetId());
    for (size_t i = 0; i < handlers.size(); ++i) {
        if (!Object::Resolve(id) || !Object::Resolve(ids[i])) continue;
        // One throwing handler is logged and the remaining ones still run.
        try {
            call(handlers[i]);
        } catch (const std::exception& e) {
            Log::Error(std::string("Exception in a pointer handler on ") + o->GetName() + ": " + e.what());
        }
    }
    return !handlers.empty();
}

// The object comes first and its root last; UpdateHover relies on this order for exits and,
// reversed, for enters.
std::vector<GameObject*> Chain(GameObject* o) {
    std::vector<GameObject*> out;
    for (; o; o = o->GetTransform()->GetParent() ? o->GetTransform()->GetParent()->GetGameObject() : nullptr)
        out.push_back(o);
    return out;
}

}  // namespace

EventSystem::EventSystem() {
    if (!current_) current_ = this;
}

EventSystem::~EventSystem() {
    if (current_ == this) current_ = nullptr;
}

EventSystem* EventSystem::Current() {
    return current_;
}

bool EventSystem::IsPointerOverUI() {
    return current_ && current_->overUi_;
}

int EventSystem::Install(World& world) {
    // The hook captures this, so the EventSystem has to stay alive as long as the hook can run.
    // Polling comes first so that Process sees this frame's input.
    return world.AddHook(WorldHook::Input, [this] {
        Input::Poll();
        Process();
    });
}

std::vector<UiRaycastHit> EventSystem::RaycastAll(Vector2 screenPoint) {
    return UiSystem::Raycast(screenPoint);
}

void EventSystem::Process() {
    Vector2 pos = Input::MousePosition();
    bool down = Input::GetMouseButtonDown(0);
    bool up = Input::GetMouseButtonUp(0);
    // The first frame has no movement to report.
    if (!havePosition_) lastPosition_ = pos;
    havePosition_ = true;
    data_.position = pos;
    data_.delta = pos - lastPosition_;
    data_.button = 0;
    lastPosition_ = pos;

    auto hits = RaycastAll(pos);
    GameObject* hit = hits.empty() ? nullptr : hits.front().gameObject;
    // Set before the sendEvents test, so the over-UI queries stay current even while routing is
    // off.
    overUi_ = hit != nullptr;
    data_.pointerCurrentRaycast = hit;
    if (!sendEvents) {
        if (pressing_) CancelPress();
        return;
    }
    // Press comes before Release, so a button that goes down and up within one frame still
    // completes a click.
    UpdateHover(hit);
    if (down) Press(hit);
    if (pressing_) Drag();
    if (up && pressing_) Release(hit);
}

void EventSystem::UpdateHover(GameObject* hit) {
    std::vector<GameObject*> now = Chain(hit);
    std::vector<GameObject*> before;
    // Refs to destroyed objects come back null and drop out here, so they get no exit call.
    for (auto& r : hovered_)
        if (GameObject* o = r.Get()) before.push_back(o);
    if (now == before) return;
    data_.pointerEnter = hit;
    // Exit what is no longer hovered (deepest first), then enter what is newly hovered (outermost first).
    for (GameObject* o : before) {
        if (std::find(now.begin(), now.end(), o) != now.end()) continue;
        Execute<IPointerExitHandler>(o, [&](IPointerExitHandler* h) { h->OnPointerExit(data_); });
    }
    for (auto it = now.rbegin(); it != now.rend(); ++it) {
        if (std::find(before.begin(), before.end(), *it) != before.end()) continue;
        Execute<IPointerEnterHandler>(*it, [&](IPointerEnterHandler* h) { h->OnPointerEnter(data_); });
    }
    hovered_.clear();
    for (GameObject* o : now) hovered_.push_back(o);
}

void EventSystem::Press(GameObject* hit) {
    pressing_ = true;
    data_.pressPosition = data_.position;
    data_.eligibleForClick = true;
    data_.dragging = false;
    // Drag runs later in this same frame; clearing the delta keeps movement made before the press
    // from counting as drag movement.
    data_.delta = {};
    data_.used = false;
    data_.rawPointerPress = hit;
    GameObject* downTarget = FindHandler<IPointerDownHandler>(hit);
    GameObject* clickTarget = FindHandler<IPointerClickHandler>(hit);
    // Down and click targets are looked up separately and may be different objects. With no down
    // handler the click target stands in as the pressed object, so it can still receive the up.
    data_.pointerPress = downTarget ? downTarget : clickTarget;
    clickTarget_ = clickTarget;
    data_.pointerDrag = FindHandler<IDragHandler>(hit);
    if (downTarget)
        Execute<IPointerDownHandler>(downTarget, [&](IPointerDownHandler* h) { h->OnPointerDown(data_); });
    // Read back through the Ref because the down handlers may have destroyed the drag target.
    if (GameObject* drag = data_.pointerDrag.Get())
        Execute<IInitializePotentialDragHandler>(
            drag, [&](IInitializePotentialDragHandler* h) { h->OnInitializePotentialDrag(data_); });
}

void EventSystem::Drag() {
    GameObject* drag = data_.pointerDrag.Get();
    if (!drag) return;
    if (!data_.dragging) {
        // The distance is measured from the press point, not from the last frame. With a threshold
        // of 10, a press at (100, 100) starts dragging at (106, 108), exactly 10 away.
        if (Vector2::Distance(data_.pressPosition, data_.position) < dragThreshold) return;
        data_.dragging = true;
        Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler* h) { h->OnBeginDrag(data_); });
        GameObject* press = data_.pointerPress.Get();
        if (press && press != drag) {
            // The drag takes the gesture over from the pressed object.
            Execute<IPointerUpHandler>(press, [&](IPointerUpHandler* h) { h->OnPointerUp(data_); });
            data_.eligibleForClick = false;
            // The up has just been sent; clearing this stops Release from sending it a second
            // time.
            data_.pointerPress = nullptr;
            clickTarget_ = nullptr;
        }
    }
    // The target is fetched again because a begin-drag handler may have destroyed it. A still
    // pointer sends no drag call.
    if ((data_.delta.x != 0 || data_.delta.y != 0) && data_.pointerDrag.Get())
        Execute<IDragHandler>(data_.pointerDrag.Get(), [&](IDragHandler* h) { h->OnDrag(data_); });
}

// Handlers see up, then click, then end drag, and the gesture state is cleared only after them so
// they can still read it. The click needs the nearest click handler under the release to be the
// one stored at the press, so releasing on another child of the same button still counts.
void EventSystem::Release(GameObject* hit) {
    if (GameObject* press = data_.pointerPress.Get())
        Execute<IPointerUpHandler>(press, [&](IPointerUpHandler* h) { h->OnPointerUp(data_); });
    GameObject* clickTarget = clickTarget_.Get();
    if (data_.eligibleForClick && clickTarget && FindHandler<IPointerClickHandler>(hit) == clickTarget) {
        data_.clickCount = 1;
        Execute<IPointerClickHandler>(clickTarget,
                                      [&](IPointerClickHandler* h) { h->OnPointerClick(data_); });
    }
    if (data_.dragging)
        if (GameObject* drag = data_.pointerDrag.Get())
            Execute<IEndDragHandler>(drag, [&](IEndDragHandler* h) { h->OnEndDrag(data_); });
    pressing_ = false;
    data_.dragging = false;
    data_.eligibleForClick = false;
    data_.pointerPress = nullptr;
    data_.pointerDrag = nullptr;
    data_.rawPointerPress = nullptr;
    clickTarget_ = nullptr;
}

// Forgets the press without calling any handler; used when sendEvents is turned off in the middle
// of a gesture.
void EventSystem::CancelPress() {
    pressing_ = false;
    data_.dragging = false;
    data_.pointerPress = nullptr;
    data_.pointerDrag = nullptr;
    clickTarget_ = nullptr;
}

}  // namespace engine
