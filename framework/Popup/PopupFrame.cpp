/*
 * Builds the parts popups share and wires their show animation. BuildPopupFrame adds the backdrop,
 * then the panel, then the title and close button on the panel, and returns pointers to them in a
 * PopupFrame. FinishPopupFrame takes that struct back and passes its group and panel to
 * CreatePopupShowAnimation, so the build has to come first.
 */
#include "framework/Popup/PopupFrame.h"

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
constexpr engine::Vector2 kOffScreenDim{4000, 4000};
constexpr engine::Vector2 kCloseSize{120, 120};
constexpr float kFadeSeconds = 0.2f;
constexpr float kScaleSeconds = 0.25f;
constexpr float kScaleFrom = 0.8f;
}  // namespace

PopupFrame BuildPopupFrame(engine::GameObject& root, const PopupFrameLook& look) {
    using namespace engine;
    PopupFrame frame;
    Transform* rootTransform = root.GetTransform();
    // Sits on the root so that one alpha fades backdrop and panel together. UiCanvas::SetClosing
    // looks for a group on the popup's own object, so it finds this one when the popup is on the
    // same root.
    frame.group = root.AddComponent<CanvasGroup>();

    // Covers the popup root, which covers the canvas, so presses behind the popup are blocked. A plain
    // root cannot stretch to the canvas: its backdrop is larger than any screen instead.
    RectTransform* rootRect = RectTransform::Of(&root);
    // Made before the panel: later siblings are drawn on top, so the panel stays above the
    // backdrop.
    Image* dim = UiBuilder::CreateImage("Dim", rootTransform, static_cast<const Sprite*>(nullptr),
                                        rootRect ? Vector2{0, 0} : kOffScreenDim);
    if (rootRect) {
        rootRect->StretchToParent();
        RectTransform::Of(dim->GetGameObject())->StretchToParent();
    }
    dim->color = look.dimColor;

    Image* panel = UiBuilder::CreateImage("Panel", rootTransform, "ui/panel_wood", look.panelSize);
    frame.panel = panel->GetGameObject()->GetTransform();

    // A term or a text alone is enough for a title. With both empty, frame.title stays null, as
    // frame.close does for an empty closeName, so code using the frame must allow for that.
    if (!look.titleTerm.empty() || !look.titleText.empty()) {
        frame.title =
            UiBuilder::CreateText("Title", frame.panel, look.titleText, look.titleFontSize,
                                  Palette::Get("text_dark"), TextAnchor::MiddleCenter, look.titleSize);
        frame.title->fontStyle = FontStyle::Bold;
        UiBuilder::Place(RectTransform::Of(frame.title->GetGameObject()), {0.5f, 1}, {0.5f, 1},
                         {0, -look.titleTop});
        if (!look.titleTerm.empty()) UiBuilder::LocalizeText(frame.title, look.titleTerm);
    }
    if (!look.closeName.empty()) {
        frame.close = UiBuilder::CreateButton(look.closeName, frame.panel, "ui/icon_close", "", kCloseSize);
        // Anchored by its centre to the panel's top-right corner. With the default offset of -50
        // and a half size of 60, the button reaches 10 units past the panel's top and right edges.
        UiBuilder::Place(RectTransform::Of(frame.close->GetGameObject()), {1, 1}, {0.5f, 0.5f},
                         look.closeOffset);
    }
    return frame;
}

void FinishPopupFrame(UiCanvas& popup, engine::GameObject& root, const PopupFrame& frame) {
    popup.typeSort = TypeSort::Last;
    popup.typeUi = TypeUi::Popup;
    popup.hasTweenStart = true;
    // No stop animation is needed: with hasTweenStop and isPlayRevert both set, UiCanvas::Hide
    // plays this one in reverse. Call this once per popup, since each call adds another child to
    // the root.
    popup.uiTweensStartComplete = CreatePopupShowAnimation(root.GetTransform(), frame.group, frame.panel);
    popup.hasTweenStop = true;
    popup.isPlayRevert = true;
}

engine::UiStepAnimation* CreatePopupShowAnimation(engine::Transform* root, engine::CanvasGroup* group,
                                                  engine::Transform* panel) {
    using namespace engine;
    auto* show = GameObject::CreateWith<RectTransform>("TweenShow", root)->AddComponent<UiStepAnimation>();
    // The tween is made when the step runs, not here, so the group is looked up again then; if it
    // is gone, the step returns an empty handle.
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
        // OutBack carries the scale a little past 1 before it settles there.
        return Tweens::Scale(target, 1.0f, kScaleSeconds)
            .From(Vector3{kScaleFrom, kScaleFrom, 1})
            .SetEase(Ease::OutBack)
            .SetUpdate(true);
    });
    return show;
}
