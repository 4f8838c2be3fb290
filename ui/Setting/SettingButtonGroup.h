#pragma once
// One switch of the settings popup: music, sound effects or vibration. It reads the setting when it starts
// and from then on only changes it: a press flips the switch, slides the knob to its other end and stores
// the setting through its service at once. The knob slides on real time, so it moves while the popup has
// paused the game; the background and the on/off icons change when it arrives.
//
// Services are looked up afresh before each use: the sound service is a scene object and may be gone.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "ui/Setting/SettingButtonConfig.h"
#include "ui/Setting/SettingType.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
}  // namespace engine

class ISoundService;
class IVibrateService;

class SettingButtonGroup : public engine::Component {
public:
    static constexpr float kSlideSeconds = 0.3f;

    // Design time.
    SettingType settingType = SettingType::Music;
    std::array<SettingButtonConfig, 2> config{};  // 0: the "on" look, 1: the "off" look
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> buttonBG;
    engine::Ref<engine::RectTransform> buttonHandle;  // the sliding knob
    engine::Ref<engine::GameObject> onIcon;
    engine::Ref<engine::GameObject> offIcon;

    // State.
    bool isMute = false;  // the switch is off
    ISoundService* soundService = nullptr;
    IVibrateService* vibrateService = nullptr;

    void GetSetting();
    // Shows the look of the current state: at once, or with the knob sliding there first.
    void UpdateState(bool isAnimte);
    // A press.
    void UpdateSetting();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void FetchServices();
    bool HasService() const;
    void ApplyLook(const SettingButtonConfig& look);

    engine::TweenHandle _slide;  // the knob's slide in progress
};
