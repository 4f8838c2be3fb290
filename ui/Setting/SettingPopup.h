#pragma once
// The settings popup: one switch each for music, sound effects and vibration, and a button that restores
// the remove-ads purchase. The game is paused while it is open: every Show, the hiding one included,
// raises a pause, and its close button then raises the unpause.
#include "engine/assets/Template.h"
#include "engine/core/Ref.h"
#include "framework/Popup/UiCanvas.h"

namespace engine {
class Button;
}

class SettingPopup : public UiCanvas {
public:
    // Design time.
    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::Button> restoreBtn;

    void Show(bool _isShow) override;
    // Hands the restore to the purchase manager, when one has attached to IAPManager::OnRestore.
    void ButtonRestore();
    void OnClose();

    // The popup on a wooden panel with its three switches (SettingPopupTemplate.cpp).
    static engine::TemplatePtr CreateTemplate();

protected:
    void Start() override;
    void OnDestroy() override;
};
