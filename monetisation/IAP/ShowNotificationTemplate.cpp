/*
 * Builds the notice's object tree: a root that carries the canvas, its group and the component, a
 * bar under the root and a label in the bar. CreateTemplate hands the builder to a Template, and
 * the references wired at the end of the build are the ones a message later writes through.
 */
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/l10n/Localize.h"
#include "engine/render/Palette.h"
#include "engine/render/SortingLayers.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "monetisation/IAP/ShowNotification.h"

namespace {
using namespace engine;

constexpr Vector2 kBarSize{900, 190};

void BuildShowNotification(GameObject& root) {
    // The notice draws on the main camera's layer; in the lobby nothing else has declared it.
    SortingLayers::Add(ShowNotification::kSortingLayer);
    Transform* rootTransform = root.GetTransform();
    RectTransform::Of(&root)->StretchToParent();
    // A notice lets the presses through to the screen under it.
    auto* group = root.AddComponent<CanvasGroup>();
    group->blocksRaycasts = false;
    group->interactable = false;
    // Transparent from the start, the same value each message resets before its fade.
    group->alpha = 0;
    auto* canvas = root.AddComponent<Canvas>();

    Image* bar = UiBuilder::CreateImage("Bar", rootTransform, "ui/iap/notice_bar", kBarSize);
    bar->raycastTarget = false;
    // Moved 120 units up from the centre of the parent.
    UiBuilder::Place(RectTransform::Of(bar->GetGameObject()), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 120});

    // The label is 820 x 150: the 900 x 190 bar less 80 in width and 40 in height. It stays empty
    // until a message is written.
    Text* label = UiBuilder::CreateText("TextContent", bar->GetGameObject()->GetTransform(), "", 48,
                                        Palette::Get("text_dark"), TextAnchor::MiddleCenter,
                                        {kBarSize.x - 80, kBarSize.y - 40});
    label->fontStyle = FontStyle::Bold;
    auto* localize = label->GetGameObject()->AddComponent<Localize>();
    // The binding holds a Ref, so a translation that arrives after the label is gone is dropped.
    localize->SetTarget([text = Ref<Text>(label)](const std::string& translation) {
        if (Text* target = text.Get()) target->text = translation;
    });

    auto* notice = root.AddComponent<ShowNotification>();
    notice->typeSort = TypeSort::Last;
    notice->typeUi = TypeUi::Popup;
    notice->text_content = label;
    notice->localizeComponent = localize;
    notice->canvas = canvas;
    root.SetActive(false);
}
}  // namespace

engine::TemplatePtr ShowNotification::CreateTemplate() {
    return std::make_shared<engine::Template>("PopupNotifiacation", &BuildShowNotification,
                                              engine::Template::Root::Rect);
}
