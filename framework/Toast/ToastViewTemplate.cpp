/*
 * Builds one toast in code: a canvas group on the root that fades everything under it, a
 * background stretched over the root and a label inset from its edges. The view component is given
 * the label and the group, which Setup and the fades write to.
 */
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "framework/Toast/ToastView.h"

engine::TemplatePtr ToastView::CreateTemplate() {
    using namespace engine;
    return std::make_shared<Template>(
        "ToastView",
        [](GameObject& root) {
            auto* rect = RectTransform::Of(&root);
            rect->SetSizeDelta({920, 150});

            // Toasts never take a touch meant for what lies under them.
            auto* group = root.AddComponent<CanvasGroup>();
            group->alpha = 0;
            group->interactable = false;
            group->blocksRaycasts = false;

            Image* background = UiBuilder::CreateImage("Background", root.GetTransform(), "ui/toast_bg");
            background->raycastTarget = false;
            RectTransform::Of(background->GetGameObject())->StretchToParent();

            Text* label = UiBuilder::CreateText("Text", root.GetTransform(), "", 46, Color::White(),
                                                TextAnchor::MiddleCenter);
            // A long message shrinks from size 46 down to 24 at the least.
            label->resizeTextForBestFit = true;
            label->resizeTextMinSize = 24;
            label->resizeTextMaxSize = 46;
            auto* labelRect = RectTransform::Of(label->GetGameObject());
            labelRect->StretchToParent();
            // On the 920 x 150 root the insets leave the text 840 x 118: 920 - 40 - 40 and 150 -
            // 16 - 16.
            labelRect->SetOffsetMin({40, 16});
            labelRect->SetOffsetMax({-40, -16});

            auto* view = root.AddComponent<ToastView>();
            view->text = label;
            view->canvasGroup = group;
        },
        Template::Root::Rect);
}
