/*
 * Shows and hides one popup and keeps its active state, sibling order and animations in line with
 * isShow. Init stores the close callback and runs the caller's setup; Show then either starts the
 * show animations or passes to Hide. When a hide has a complete-animation, the object stays active
 * until that ends and FinishHide switches it off. A show may interrupt a hide and the reverse, so
 * each direction first stops or reuses the other's animations.
 */
#include "framework/Popup/UiCanvas.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

void UiCanvas::Init(engine::Action action, engine::Action _actionOnClose) {
    // Stored before the action runs, so an action that closes the popup already reaches the new
    // callback.
    actionOnClose = std::move(_actionOnClose);
    if (action) action();
}

void UiCanvas::Show(bool _isShow) {
    // The first call goes through whatever isShow holds; after that, a repeated call does nothing.
    // So the close callback runs once per hide, which matters because PopupManager::CloseTop
    // removes one stack entry each time.
    if (fisrtShow && _isShow == isShow) return;
    fisrtShow = true;
    isShow = _isShow;

    if (!_isShow) {
        Hide();
        // At once, not at the end of the hide animations.
        if (actionOnClose) actionOnClose();
        return;
    }

    // With isPlayRevert the hide used the start animations, which are played forward again below,
    // so there is nothing separate to stop.
    if (hasTweenStop && !isPlayRevert) StopAll(uiTweensStop, uiTweensStopComplete);
    SetClosing(false);
    GetGameObject()->SetActive(true);
    switch (typeSort) {
        case TypeSort::Last:
            GetTransform()->SetAsLastSibling();
            break;
        case TypeSort::First:
            GetTransform()->SetAsFirstSibling();
            break;
        case TypeSort::None:
            break;
    }
    // eventStartComplete is raised through the complete-animation, so a show without start
    // animations does not raise it.
    if (!hasTweenStart) return;
    PlayAll(uiTweensStart, false);
    if (engine::UiStepAnimation* complete = uiTweensStartComplete.Get()) {
        // Added before the animation starts, so even one that ends at once is reported. The
        // reference is checked because the popup may be destroyed before the end.
        complete->AddOnFinishedOnce([self = engine::Ref<UiCanvas>(this)] {
            if (UiCanvas* canvas = self.Get()) canvas->eventStartComplete.Invoke();
        });
        complete->PlayForward();
    }
}

void UiCanvas::Hide() {
    // A show still playing would raise its end event on a hidden popup.
    if (hasTweenStart) StopAll(uiTweensStart, uiTweensStartComplete);
    // Without a stop animation the popup goes inactive at once and eventStopComplete is not
    // raised.
    if (!hasTweenStop) {
        GetGameObject()->SetActive(false);
        return;
    }
    SetClosing(true);
    const bool reverse = isPlayRevert;
    // In reverse mode the start animations serve for both directions and the stop ones are
    // ignored.
    const Animations& animations = reverse ? uiTweensStart : uiTweensStop;
    engine::UiStepAnimation* complete = (reverse ? uiTweensStartComplete : uiTweensStopComplete).Get();
    PlayAll(animations, reverse);
    // Without a complete-animation the object stays active: its animations alone decide what is seen.
    if (!complete) return;
    complete->AddOnFinishedOnce([self = engine::Ref<UiCanvas>(this)] {
        if (UiCanvas* canvas = self.Get()) canvas->FinishHide();
    });
    if (reverse)
        complete->PlayReverse();
    else
        complete->PlayForward();
}

void UiCanvas::SetClosing(bool closing) {
    engine::CanvasGroup* group = GetComponent<engine::CanvasGroup>();
    if (!group) return;
    // The lock is noted only if the group was interactable. A group that was switched off for
    // another reason stays off at the next show, because _closingLocked is still false.
    if (closing && group->interactable) {
        group->interactable = false;
        _closingLocked = true;
    } else if (!closing && _closingLocked) {
        group->interactable = true;
        _closingLocked = false;
    }
}

void UiCanvas::FinishHide() {
    // Raised before the object is switched off, so listeners still find the popup active.
    eventStopComplete.Invoke();
    // A listener may have shown the popup again, or destroyed it.
    if (isShow || IsDestroying()) return;
    GetGameObject()->SetActive(false);
}

void UiCanvas::PlayAll(const Animations& animations, bool reverse) {
    for (const auto& ref : animations) {
        engine::UiStepAnimation* animation = ref.Get();
        if (!animation) continue;
        if (reverse)
            animation->PlayReverse();
        else
            animation->PlayForward();
    }
}

void UiCanvas::StopAll(const Animations& animations, const engine::Ref<engine::UiStepAnimation>& complete) {
    for (const auto& ref : animations) {
        if (engine::UiStepAnimation* animation = ref.Get()) animation->Stop();
    }
    if (engine::UiStepAnimation* animation = complete.Get()) animation->Stop();
}

void UiCanvas::CreateTweenComplete() {
    engine::Transform* parent = GetTransform();
    // The children get a RectTransform only if the popup itself has one, so this also works for a
    // popup outside the UI layout.
    const bool ui = engine::RectTransform::Of(parent) != nullptr;
    auto make = [&](const char* name) {
        engine::GameObject* child = ui ? engine::GameObject::CreateWith<engine::RectTransform>(name, parent)
                                       : engine::GameObject::Create(name, parent);
        child->GetTransform()->SetLocalPosition({0, 0, 0});
        return child->AddComponent<engine::UiStepAnimation>();
    };
    // Both animations start without steps; whoever calls this adds them.
    uiTweensStartComplete = make("TweenStartComplete");
    uiTweensStopComplete = make("TweenStopComplete");
    hasTweenStart = true;
    hasTweenStop = true;
}

void UiCanvas::AddTemplateSprites(const engine::TemplatePtr& part,
                                  std::vector<const engine::Sprite*>& sprites) const {
    if (!part) return;
    // Under a copy that has not woken, nothing in the part wakes either.
    engine::GameObject* copy = part->Instantiate(GetTransform());
    if (!copy) return;
    // Adds to the list without looking for duplicates; PopupManager::PrepareAhead filters those.
    // The sprite pointers are collected before the copy is destroyed.
    for (const engine::Image* image : copy->GetComponentsInChildren<engine::Image>(true))
        if (image->sprite) sprites.push_back(image->sprite);
    engine::Destroy(copy);
}
