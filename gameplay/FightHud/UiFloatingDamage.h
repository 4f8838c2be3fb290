#pragma once
// What the two floating damage numbers share: placed over a world point, a label fades in while it moves,
// fades out, and after a second goes back to its panel's free list. A label switched off in flight (its
// panel hidden) goes back at once, so the pool never loses it. Each kind says how far it moves, in what
// time, and to which list it goes back; its look is a DamageLabelLook given to DamageLabelTemplate.
#include <memory>
#include <string>
#include <utility>

#include "engine/assets/Template.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"

namespace engine {
class Camera;
class Canvas;
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace engine

class UiDamageVeiw;

// The look of a damage label: its rectangle, number and outline.
struct DamageLabelLook {
    engine::Vector2 size;
    int fontSize = 64;
    engine::Color color;
    engine::Color outline;
    float outlineDistance = 3;
};

// What BuildDamageLabel makes.
struct DamageLabelParts {
    engine::RectTransform* rect = nullptr;
    engine::CanvasGroup* group = nullptr;
    engine::Text* label = nullptr;
};

// Builds the label's rectangle, hidden canvas group and bold outlined text on `root`.
DamageLabelParts BuildDamageLabel(engine::GameObject& root, const DamageLabelLook& look);

// A template named `name` whose copies are a label of `look()` (read at each build) with a T wired to its
// parts; `setUp`, when given, sets T's own fields.
template <typename T>
engine::TemplatePtr DamageLabelTemplate(std::string name, DamageLabelLook (*look)(),
                                        void (*setUp)(T&) = nullptr) {
    return std::make_shared<engine::Template>(
        std::move(name),
        [look, setUp](engine::GameObject& root) {
            const DamageLabelParts parts = BuildDamageLabel(root, look());
            T* view = root.AddComponent<T>();
            view->Wire(parts);
            if (setUp) setUp(*view);
        },
        engine::Template::Root::Rect);
}

class UiFloatingDamage : public engine::Component {
public:
    static constexpr float TIME_FADE = 0.3f;
    static constexpr float DELAY_FADE_OUT = 0.2f;
    static constexpr float TIME_SHOW = 1.0f;

    // Design time.
    engine::Ref<engine::Text> textDamage;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::RectTransform> rect;
    engine::Ref<UiDamageVeiw> damageVeiw;  // where the label goes back

    // Takes the parts BuildDamageLabel made.
    void Wire(const DamageLabelParts& parts);

    engine::Task<> WaitAction();
    void OnDoneAction();

    bool IsInAction() const { return inAction_; }

    // Places `ui` over the world point `target` as `cam` sees it, in `canvas`'s rectangle.
    static void FollowWorldObject(engine::RectTransform* ui, engine::Vector2 target, engine::Canvas* canvas,
                                  engine::Camera* cam);

protected:
    // Places the label over `pos` and starts its flight; `kind` names it in the log.
    void Launch(const char* kind, engine::Vector2 pos, UiDamageVeiw* uiDamageVeiw,
                engine::Canvas* canvasRoot);
    // The move of a flight (its random draws) and how long it takes.
    virtual engine::Vector2 DrawMove() = 0;
    virtual float MoveTime() const = 0;
    virtual void ReturnTo(UiDamageVeiw& view) = 0;

    void OnDisable() override;

private:
    void SetAlpha(float alpha);

    bool inAction_ = false;
};
