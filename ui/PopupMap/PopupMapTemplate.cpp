#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/l10n/Localize.h"
#include "engine/render/Palette.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiStepAnimation.h"
#include "framework/Popup/PlainPopupTemplate.h"
#include "ui/PopupMap/ElementMap.h"
#include "ui/PopupMap/PopupMap.h"

namespace {
constexpr engine::Vector2 kPanelSize{980, 1640};
constexpr engine::Vector2 kListSize{880, 1380};
constexpr float kCellSpacing = 28;

}  // namespace

engine::TemplatePtr PopupMap::CreateTemplate() {
    using namespace engine;
    return std::make_shared<Template>("PopupMap", [](GameObject& root) {
        Transform* rootTransform = root.GetTransform();
        auto* group = root.AddComponent<CanvasGroup>();

        // Larger than any screen: the root is a plain transform, so nothing can stretch to the canvas.
        Image* dim =
            UiBuilder::CreateImage("Dim", rootTransform, static_cast<const Sprite*>(nullptr), {4000, 4000});
        dim->color = {0, 0, 0, 0.6f};

        Image* panel = UiBuilder::CreateImage("Panel", rootTransform, "ui/panel_wood", kPanelSize);
        Transform* panelTransform = panel->GetGameObject()->GetTransform();

        Text* title = UiBuilder::CreateText("Title", panelTransform, "", 76, Palette::Get("text_dark"),
                                            TextAnchor::MiddleCenter, {700, 120});
        title->fontStyle = FontStyle::Bold;
        UiBuilder::Place(RectTransform::Of(title->GetGameObject()), {0.5f, 1}, {0.5f, 1}, {0, -60});
        auto* localize =
            title->GetGameObject()->AddComponent<Localize>(PlainPopupTitleTerm(TypePopup::PopupMap));
        localize->SetTarget([text = Ref<Text>(title)](const std::string& translation) {
            if (Text* label = text.Get()) label->text = translation;
        });

        Button* back = UiBuilder::CreateButton("BtnBack", panelTransform, "ui/icon_close", "", {120, 120});
        UiBuilder::Place(RectTransform::Of(back->GetGameObject()), {1, 1}, {0.5f, 0.5f}, {-50, -50});

        ScrollRect* list = UiBuilder::CreateScrollView("ListMap", panelTransform, kListSize, kCellSpacing);
        UiBuilder::Place(RectTransform::Of(list->GetGameObject()), {0.5f, 0}, {0.5f, 0}, {0, 60});

        auto* popup = root.AddComponent<PopupMap>();
        popup->typeSort = TypeSort::Last;
        popup->typeUi = TypeUi::Popup;
        popup->btnBack = back;
        popup->prefabElementMap = ElementMap::CreateTemplate();
        popup->parent = list->content.Get();

        popup->hasTweenStart = true;
        popup->uiTweensStartComplete = CreatePopupShowAnimation(rootTransform, group, panelTransform);
        popup->hasTweenStop = true;
        popup->isPlayRevert = true;
    });
}
