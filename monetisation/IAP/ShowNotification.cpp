/*
 * Shows a short notice by writing its message and running one tween sequence that fades a canvas
 * group in, holds it and fades it out. The purchase, restore and ad notices pass an English text
 * and a term to SetNotice, which goes through SetTextNotification, so that method alone sets the
 * sorting, the opacity and the sequence. Awake has to find the canvas group before a message can
 * be seen to fade.
 */
#include "monetisation/IAP/ShowNotification.h"

#include "engine/core/GameObject.h"
#include "engine/l10n/Localize.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "monetisation/IAP/KeysNotification.h"

namespace {
// Both lambdas hold a Ref and test it at each use, so a group destroyed in mid-fade reads as 0 and
// ignores writes.
engine::TweenHandle FadeTo(const engine::Ref<engine::CanvasGroup>& group, float alpha) {
    return engine::Tweens::To([group] { return group ? group->alpha : 0.0f; },
                              [group](float value) {
                                  if (engine::CanvasGroup* target = group.Get()) target->alpha = value;
                              },
                              alpha, ShowNotification::kFadeSeconds)
        .SetEase(engine::Ease::Linear);
}
}  // namespace

void ShowNotification::Awake() {
    canvasGroupContent = GetGameObject()->GetComponent<engine::CanvasGroup>();
}

void ShowNotification::IAP_Success() {
    SetNotice(KeysNotification::noti_success_IAP.english, KeysNotification::noti_success_IAP.term);
}

void ShowNotification::IAP_Fail() {
    SetNotice(KeysNotification::noti_fail_IAP.english, KeysNotification::noti_fail_IAP.term);
}

void ShowNotification::RestoreSuccess() {
    SetNotice(KeysNotification::noti_restore_success.english, KeysNotification::noti_restore_success.term);
}

void ShowNotification::RestoreFail() {
    SetNotice(KeysNotification::noti_restore_fail.english, KeysNotification::noti_restore_fail.term);
}

void ShowNotification::Ads_fail() {
    SetNotice(KeysNotification::noti_fail_Ads.english, KeysNotification::noti_fail_Ads.term);
}

void ShowNotification::SetNotice(const char* english, const char* term) {
    SetTextNotification(english);
    // Has to come after the English text, which would otherwise overwrite the translation.
    if (engine::Localize* localize = localizeComponent.Get()) localize->SetTerm(term);
}

void ShowNotification::SetTextNotification(const std::string& text) {
    if (engine::Canvas* own = canvas.Get()) {
        own->overrideSorting = true;
        own->sortingLayerName = kSortingLayer;
        own->sortingOrder = kSortingOrder;
    }
    engine::CanvasGroup* group = canvasGroupContent.Get();
    if (group) group->alpha = 0;
    if (engine::Text* label = text_content.Get()) label->text = text;
    // A sequence still running would write the same alpha as the new one, and its completion would
    // hide the newer message.
    sequence.Kill();

    const engine::Ref<engine::CanvasGroup> target(group);
    // 0.5 s in, 3 s held and 0.5 s out make 4 s before the completion hides the notice.
    sequence = engine::Tweens::CreateSequence()
                   .Append(FadeTo(target, 1))
                   .AppendInterval(kHoldSeconds)
                   .Append(FadeTo(target, 0))
                   .SetUpdate(true)
                   .SetTarget(this)
                   .OnComplete([self = engine::Ref<ShowNotification>(this)] {
                       if (ShowNotification* notice = self.Get()) notice->Show(false);
                   });
}
