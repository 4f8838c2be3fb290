#include "framework/Popup/PlainPopupTemplate.h"

#include <memory>

#include "engine/assets/Templates.h"
#include "engine/core/GameObject.h"
#include "engine/l10n/Localize.h"
#include "engine/render/Palette.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiStepAnimation.h"
#include "framework/Popup/UiCanvas.h"

namespace {
constexpr engine::Vector2 kPanelSize{880, 1000};
constexpr float kFadeSeconds = 0.2f;
constexpr float kScaleSeconds = 0.25f;
constexpr float kScaleFrom = 0.8f;

void BuildPlainPopup(engine::GameObject& root, TypePopup typePopup) {
    engine::Transform* rootTransform = root.GetTransform();
    auto* group = root.AddComponent<engine::CanvasGroup>();

    // Covers the popup root, which covers the canvas: presses behind the popup are blocked.
    engine::RectTransform::Of(&root)->StretchToParent();
    engine::Image* dim =
        engine::UiBuilder::CreateImage("Dim", rootTransform, static_cast<const engine::Sprite*>(nullptr));
    engine::RectTransform::Of(dim->GetGameObject())->StretchToParent();
    dim->color = {0, 0, 0, 0.6f};

    engine::Image* panel =
        engine::UiBuilder::CreateImage("Panel", rootTransform, "ui/panel_wood", kPanelSize);
    engine::Transform* panelTransform = panel->GetGameObject()->GetTransform();

    engine::Text* title = engine::UiBuilder::CreateText("Title", panelTransform, TypePopupName(typePopup), 72,
                                                        engine::Palette::Get("text_dark"),
                                                        engine::TextAnchor::MiddleCenter, {700, 120});
    title->fontStyle = engine::FontStyle::Bold;
    engine::UiBuilder::Place(engine::RectTransform::Of(title->GetGameObject()), {0.5f, 1}, {0.5f, 1},
                             {0, -70});
    auto* localize = title->GetGameObject()->AddComponent<engine::Localize>(PlainPopupTitleTerm(typePopup));
    localize->SetTarget([text = engine::Ref<engine::Text>(title)](const std::string& translation) {
        if (engine::Text* label = text.Get()) label->text = translation;
    });

    engine::Button* close =
        engine::UiBuilder::CreateButton("BtnClose", panelTransform, "ui/icon_close", "", {120, 120});
    engine::UiBuilder::Place(engine::RectTransform::Of(close->GetGameObject()), {1, 1}, {0.5f, 0.5f},
                             {-40, -40});

    auto* popup = root.AddComponent<UiCanvas>();
    popup->typeSort = TypeSort::Last;
    popup->typeUi = TypeUi::Popup;
    close->onClick.AddListener([self = engine::Ref<UiCanvas>(popup)] {
        if (UiCanvas* canvas = self.Get()) canvas->Show(false);
    });

    engine::UiStepAnimation* show = CreatePopupShowAnimation(rootTransform, group, panelTransform);
    popup->hasTweenStart = true;
    popup->uiTweensStartComplete = show;
    popup->hasTweenStop = true;
    popup->isPlayRevert = true;
}
}  // namespace

engine::UiStepAnimation* CreatePopupShowAnimation(engine::Transform* root, engine::CanvasGroup* group,
                                                  engine::Transform* panel) {
    using namespace engine;
    auto* show = GameObject::CreateWith<RectTransform>("TweenShow", root)->AddComponent<UiStepAnimation>();
    show->animation.AddStep([group = Ref<CanvasGroup>(group)]() -> TweenHandle {
        CanvasGroup* target = group.Get();
        if (!target) return {};
        return Tweens::To([group] { return group ? group->alpha : 1.0f; },
                          [group](float alpha) {
                              if (CanvasGroup* g = group.Get()) g->alpha = alpha;
                          },
                          1.0f, kFadeSeconds)
            .From(0.0f)
            .SetEase(Ease::Linear)
            .SetTarget(target)
            .SetUpdate(true);
    });
    show->animation.AddStep([panel = Ref<Transform>(panel)]() -> TweenHandle {
        Transform* target = panel.Get();
        if (!target) return {};
        return Tweens::Scale(target, 1.0f, kScaleSeconds)
            .From(Vector3{kScaleFrom, kScaleFrom, 1})
            .SetEase(Ease::OutBack)
            .SetUpdate(true);
    });
    return show;
}

std::string PlainPopupTitleTerm(TypePopup typePopup) {
    return "Popup/Title/" + TypePopupName(typePopup);
}

engine::TemplatePtr CreatePlainPopupTemplate(TypePopup typePopup) {
    return std::make_shared<engine::Template>(
        TypePopupName(typePopup), [typePopup](engine::GameObject& root) { BuildPlainPopup(root, typePopup); },
        engine::Template::Root::Rect);
}

int RegisterPlainPopupTemplates(const DataPopup& dataPopup) {
    int registered = 0;
    for (const auto& [typePopup, address] : dataPopup.popupAddresses) {
        if (engine::Templates::Contains(address)) continue;
        engine::Templates::Register(address, CreatePlainPopupTemplate(typePopup));
        ++registered;
    }
    return registered;
}
