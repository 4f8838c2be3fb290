#pragma once
// The no-internet popup: the game is frozen (time scale 0) while it shows, at every Show, and unfrozen at
// every hide. Its check button runs the re-check that its opener injects.
#include "engine/assets/Template.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "framework/Popup/UiCanvas.h"
#include "monetisation/Pacing/IPacingPopups.h"

namespace engine {
class Button;
}

class PopupNotConnected : public UiCanvas, public INotConnectedPopup {
public:
    // Design time.
    engine::Ref<engine::Button> btnCheck;

    // State.
    engine::Action actionCheck;  // run by the check button; injected

    void Init(engine::Action action, engine::Action _actionOnClose) override;
    void InitActionCheck(engine::Action _actionCheck) override;
    void Show(bool _isShow) override;
    void OnClickBtnCheck();

    // The popup on a wooden panel (PopupNotConnectedTemplate.cpp).
    static engine::TemplatePtr CreateTemplate();

protected:
    void Start() override;
    void OnDestroy() override;
};
