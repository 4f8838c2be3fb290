/*
 * Gives graphics their tint fade, final colour and draw order. The fade is not ticked: its start
 * values are stored and TintColor works out the current shade from real time whenever it is asked.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"

namespace engine {

RectTransform* Graphic::GetRectTransform() const {
    return RectTransform::Of(GetGameObject());
}

Canvas* Graphic::GetCanvas() const {
    return GetGameObject() ? GetGameObject()->GetComponentInParent<Canvas>() : nullptr;
}

void Graphic::CrossFadeColor(Color target, float duration) {
    // Read before tintTo_ changes, so a fade that interrupts another starts from the shade now
    // showing.
    tintFrom_ = TintColor();
    tintTo_ = target;
    fadeStart_ = World::TryCurrent() ? Time::RealtimeSinceStartup() : 0;
    fadeDuration_ = duration;
}

Color Graphic::TintColor() const {
    // Without a duration or a current world there is no fade to time, so the target applies at
    // once.
    if (fadeDuration_ <= 0 || !World::TryCurrent()) return tintTo_;
    float t = static_cast<float>((Time::RealtimeSinceStartup() - fadeStart_) / fadeDuration_);
    return t >= 1 ? tintTo_ : Color::Lerp(tintFrom_, tintTo_, Clamp01(t));
}

Color Graphic::FinalColor(const UiDrawArgs& args, const Color* effectColor) const {
    Color tint = TintColor();
    if (effectColor) {
        Color c = *effectColor;
        // An effect keeps its own RGB but fades with the graphic: effect alpha 0.5 under group
        // alpha 0.5 gives 0.25.
        c.a *= color.a * tint.a * args.alpha;
        return c;
    }
    return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a * args.alpha};
}

void Graphic::Draw(const UiDrawArgs& args) {
    // Shadows are drawn first so that the content covers them.
    for (Shadow* shadow : GetGameObject()->GetComponents<Shadow>()) {
        if (!shadow->IsEnabled()) continue;
        for (Vector2 offset : shadow->Offsets()) DrawContent(args, offset, &shadow->effectColor);
    }
    DrawContent(args, {0, 0}, nullptr);
}

}  // namespace engine
