#pragma once
// Shared by the UI tests: a world at the 1080 x 1920 reference screen (no display, so one canvas unit is
// one screen unit) with an installed event system, an overlay canvas, and boxes placed by their centre in
// screen units. Pointer helpers inject input and step the frames it takes to route it.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingLayers.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "support/WorldFixture.h"

namespace engine::uitest {

using EventLog = std::vector<std::string>;

// Writes "name:event" for the pointer events it gets.
class PointerRecorder : public Component,
                        public IPointerDownHandler,
                        public IPointerUpHandler,
                        public IPointerClickHandler,
                        public IPointerEnterHandler,
                        public IPointerExitHandler {
public:
    EventLog* log = nullptr;
    std::function<void()> onClick;

    void OnPointerDown(PointerEventData&) override { Write("down"); }
    void OnPointerUp(PointerEventData&) override { Write("up"); }
    void OnPointerClick(PointerEventData&) override {
        Write("click");
        if (onClick) onClick();
    }
    void OnPointerEnter(PointerEventData&) override { Write("enter"); }
    void OnPointerExit(PointerEventData&) override { Write("exit"); }

private:
    void Write(const char* event) { log->push_back(GetGameObject()->GetName() + ":" + event); }
};

// Writes "name:event" for the drag events it gets.
class DragRecorder : public Component,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
public:
    EventLog* log = nullptr;

    void OnInitializePotentialDrag(PointerEventData&) override { Write("init"); }
    void OnBeginDrag(PointerEventData&) override { Write("begin"); }
    void OnDrag(PointerEventData&) override { Write("drag"); }
    void OnEndDrag(PointerEventData&) override { Write("end"); }

private:
    void Write(const char* event) { log->push_back(GetGameObject()->GetName() + ":" + event); }
};

class UiFixture : public testing_support::WorldFixture {
protected:
    UiFixture() {
        Screen::ResetToReference();
        Input::Reset();
        hook_ = events.Install(world());
        canvas = UiBuilder::CreateCanvas("Canvas");
    }
    ~UiFixture() override {
        world().RemoveHook(hook_);
        Input::Reset();
        Screen::ResetToReference();
        SortingLayers::Reset();
    }

    Transform* Root() { return canvas->GetTransform(); }

    // A plain-colour image of `size` centred at `center` (screen units from the parent's bottom-left).
    Image* Box(const std::string& name, Transform* parent, Vector2 center, Vector2 size) {
        Image* image = UiBuilder::CreateImage(name, parent, static_cast<const Sprite*>(nullptr), size);
        UiBuilder::Place(RectTransform::Of(image->GetGameObject()), {0, 0}, {0.5f, 0.5f}, center);
        return image;
    }
    template <typename Recorder>
    Recorder* Record(Component* on) {
        auto* r = on->GetGameObject()->AddComponent<Recorder>();
        r->log = &log;
        return r;
    }

    void MoveTo(Vector2 p) {
        Input::InjectPointerMove(p.x, p.y);
        StepFrames(1);
    }
    void Press(Vector2 p) {
        Input::InjectPointerDown(p.x, p.y);
        StepFrames(1);
    }
    void Release(Vector2 p) {
        Input::InjectPointerUp(p.x, p.y);
        StepFrames(1);
    }
    void Tap(Vector2 p) {
        Press(p);
        Release(p);
    }
    // The log since the last call.
    EventLog Take() {
        EventLog out = std::move(log);
        log.clear();
        return out;
    }

    EventSystem events;
    Canvas* canvas = nullptr;
    EventLog log;

private:
    int hook_ = 0;
};

}  // namespace engine::uitest
