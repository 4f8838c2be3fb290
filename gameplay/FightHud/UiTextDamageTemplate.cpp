#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/TextAnchor.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "gameplay/FightHud/UiTextDamage.h"

namespace {
constexpr engine::Vector2 kSize{320, 90};
constexpr int kFontSize = 64;
constexpr engine::Rgba8 kColorRope{255, 255, 255, 255};
constexpr engine::Rgba8 kColorSkill{155, 228, 106, 255};  // green: it stands out on the water
constexpr engine::Color kOutline{0.16f, 0.10f, 0.05f, 0.9f};
}  // namespace

engine::TemplatePtr UiTextDamage::CreateTemplate() {
    using namespace engine;
    return std::make_shared<Template>(
        "UiTextDamage",
        [](GameObject& root) {
            auto* rect = RectTransform::Of(&root);
            rect->SetSizeDelta(kSize);
            auto* group = root.AddComponent<CanvasGroup>();
            group->alpha = 0;
            group->interactable = false;
            group->blocksRaycasts = false;

            Text* label = UiBuilder::CreateText("Text", root.GetTransform(), "", kFontSize, Color::White(),
                                                TextAnchor::MiddleCenter, kSize);
            label->fontStyle = FontStyle::Bold;
            label->horizontalOverflow = HorizontalWrapMode::Overflow;
            auto* outline = label->GetGameObject()->AddComponent<Outline>();
            outline->effectColor = kOutline;
            outline->effectDistance = {3, -3};

            auto* view = root.AddComponent<UiTextDamage>();
            view->textDamage = label;
            view->canvasGroup = group;
            view->rect = rect;
            view->colorRope = kColorRope;
            view->colorSkill = kColorSkill;
        },
        Template::Root::Rect);
}
