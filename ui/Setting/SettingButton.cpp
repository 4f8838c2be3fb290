/*
 * Opens the settings popup when its button is pressed, using the popup service found through
 * ServiceLocator.
 */
#include "ui/Setting/SettingButton.h"

#include "engine/core/Log.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"
#include "framework/Popup/IPopupSerive.h"
#include "framework/Services/ServiceLocator.h"

void SettingButton::Awake() {
    popupSerive = ServiceLocator::TryGet<IPopupSerive>();
}

void SettingButton::Start() {
    if (engine::Button* button = settingBtn.Get())
        button->onClick.AddListener(engine::Action::Bind(this, &SettingButton::OnSettingClick));
}

void SettingButton::OnDestroy() {
    // Binds the same object and method as Start, so that the listener added there is the one
    // removed.
    if (engine::Button* button = settingBtn.Get())
        button->onClick.RemoveListener(engine::Action::Bind(this, &SettingButton::OnSettingClick));
}

void SettingButton::OnSettingClick() {
    // Looked up again: the popup service is a scene object and may have been replaced since this woke.
    popupSerive = ServiceLocator::TryGet<IPopupSerive>();
    if (!popupSerive) {
        engine::Log::Error("[SettingButton] No popup service: the settings cannot open");
        return;
    }
    // The popup opens asynchronously; the handler returns at once and does not wait for the task
    // or use its result.
    engine::Forget(popupSerive->ShowAsync(TypePopup::PopupSetting));
}
