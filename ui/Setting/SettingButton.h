#pragma once
// The button that opens the settings popup. The request is not awaited: the popup opens once its template
// has loaded, and a failed request is logged by the task runner.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
}

class IPopupSerive;

class SettingButton : public engine::Component {
public:
    // Design time.
    engine::Ref<engine::Button> settingBtn;

    // State.
    IPopupSerive* popupSerive = nullptr;

    void OnSettingClick();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};
