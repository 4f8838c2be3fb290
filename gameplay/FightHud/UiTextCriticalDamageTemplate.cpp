#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/Palette.h"
#include "engine/render/TextAnchor.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "gameplay/FightHud/UiTextCriticalDamage.h"

namespace {
constexpr engine::Vector2 kSize{420, 120};
constexpr int kFontSize = 88;
constexpr engine::Color kOutline{0.45f, 0.12f, 0.05f, 0.95f};
}  // namespace

engine::TemplatePtr UiTextCriticalDamage::CreateTemplate() {
    using namespace engine;
    return std::make_shared<Template>(
        "UiTextCriticalDamage",
        [](GameObject& root) {
            auto* rect = RectTransform::Of(&root);
            rect->SetSizeDelta(kSize);
            auto* group = root.AddComponent<CanvasGroup>();
            group->alpha = 0;
            group->interactable = false;
            group->blocksRaycasts = false;

            Text* label = UiBuilder::CreateText("Text", root.GetTransform(), "", kFontSize,
                                                Palette::Get("gold"), TextAnchor::MiddleCenter, kSize);
            label->fontStyle = FontStyle::Bold;
            label->horizontalOverflow = HorizontalWrapMode::Overflow;
            auto* outline = label->GetGameObject()->AddComponent<Outline>();
            outline->effectColor = kOutline;
            outline->effectDistance = {4, -4};

            auto* view = root.AddComponent<UiTextCriticalDamage>();
            view->textDamage = label;
            view->canvasGroup = group;
            view->rect = rect;
        },
        Template::Root::Rect);
}
