/*
 * Keeps a switch's picture and its stored setting in step with one flag, isMute. GetSetting fills
 * the flag from the service at start and UpdateSetting flips it on a press; both then call
 * UpdateState, which picks the look and applies it at once or after a slide. The vibration service
 * speaks of enabled rather than muted, so its value is negated on reading and on writing alike.
 */
#include "ui/Setting/SettingButtonGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/Services/ServiceLocator.h"
#include "framework/Sound/ISoundService.h"
#include "framework/Vibrate/IVibrateService.h"

void SettingButtonGroup::Awake() {
    FetchServices();
}

void SettingButtonGroup::Start() {
    if (engine::Button* press = button.Get())
        press->onClick.AddListener(engine::Action::Bind(this, &SettingButtonGroup::UpdateSetting));
    GetSetting();
}

void SettingButtonGroup::OnDestroy() {
    // The action is bound anew here, so its object and method must stay the same as those bound in
    // Start. The reference may be empty by now, hence the check.
    if (engine::Button* press = button.Get())
        press->onClick.RemoveListener(engine::Action::Bind(this, &SettingButtonGroup::UpdateSetting));
    // Ends a slide still in progress, so that it does not run on after the switch is gone.
    _slide.Kill();
}

void SettingButtonGroup::FetchServices() {
    soundService = ServiceLocator::TryGet<ISoundService>();
    vibrateService = ServiceLocator::TryGet<IVibrateService>();
}

bool SettingButtonGroup::HasService() const {
    // Music and sound share one service. The answer is only as fresh as the last FetchServices, so
    // call that first.
    return settingType == SettingType::Vibration ? vibrateService != nullptr : soundService != nullptr;
}

void SettingButtonGroup::GetSetting() {
    FetchServices();
    // Without a service no case assigns isMute, so it keeps its value: false on a new switch,
    // which shows as on.
    switch (settingType) {
        case SettingType::Music:
            if (soundService) isMute = soundService->IsMusicMuted();
            break;
        case SettingType::Sound:
            if (soundService) isMute = soundService->IsSfxMuted();
            break;
        case SettingType::Vibration:
            if (vibrateService) isMute = !vibrateService->IsEnabled();
            break;
    }
    if (!HasService())
        engine::Log::Warning("[SettingButtonGroup] No service for this switch: it shows its last state");
    UpdateState(false);
}

void SettingButtonGroup::UpdateState(bool isAnimte) {
    // Index 0 is on and 1 is off. The look is copied because the completion callback uses it after
    // this method has returned.
    const SettingButtonConfig look = config[isMute ? 1 : 0];
    // A press during a slide turns the knob around from where it is; the old slide must not finish with
    // the old look.
    _slide.Kill();
    engine::RectTransform* handle = buttonHandle.Get();
    if (!isAnimte || !handle) {
        // This path also sets the knob's y to 0, while the slide below leaves y as it is.
        if (handle) handle->SetAnchoredPosition({look.XHandlePos, 0});
        ApplyLook(look);
        return;
    }
    engine::Ref<engine::RectTransform> knob = handle;
    // The slide begins at the knob's current x and takes the full kSlideSeconds whatever the
    // distance: a knob caught at 0 on its way from 52 to -52 needs 0.3 s to get back to 52. The
    // callbacks hold references and check them, since the knob or the switch may be destroyed
    // meanwhile.
    _slide = engine::Tweens::To([knob] { return knob ? knob->AnchoredPosition().x : 0.0f; },
                                [knob](float x) {
                                    if (engine::RectTransform* target = knob.Get())
                                        target->SetAnchoredPosition({x, target->AnchoredPosition().y});
                                },
                                look.XHandlePos, kSlideSeconds)
                 .SetEase(engine::Ease::Linear)
                 .SetUpdate(true)
                 .SetTarget(handle)
                 .OnComplete([self = engine::Ref<SettingButtonGroup>(this), look] {
                     if (SettingButtonGroup* group = self.Get()) group->ApplyLook(look);
                 });
}

void SettingButtonGroup::ApplyLook(const SettingButtonConfig& look) {
    // The background comes from the look passed in, the icons from isMute as it is now. The two
    // agree as long as a change of isMute is followed by UpdateState, which kills the older slide.
    if (engine::Image* background = buttonBG.Get()) background->sprite = look.Background;
    if (engine::GameObject* icon = onIcon.Get()) icon->SetActive(!isMute);
    if (engine::GameObject* icon = offIcon.Get()) icon->SetActive(isMute);
}

void SettingButtonGroup::UpdateSetting() {
    isMute = !isMute;
    UpdateState(true);
    FetchServices();
    switch (settingType) {
        case SettingType::Music:
            if (soundService) soundService->SetMusicMute(isMute);
            break;
        case SettingType::Sound:
            if (soundService) soundService->SetSfxMute(isMute);
            break;
        case SettingType::Vibration:
            if (vibrateService) vibrateService->SetEnabled(!isMute);
            break;
    }
    if (!HasService()) engine::Log::Error("[SettingButtonGroup] No service to store the setting in");
}
