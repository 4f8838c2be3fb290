#pragma once
// The lose popup: its replay button raises EventReplay and hides the popup.
#include "engine/core/Ref.h"
#include "framework/Popup/UiCanvas.h"

namespace engine {
class Button;
}

class PopupLose : public UiCanvas {
public:
    engine::Ref<engine::Button> btnReplay;

    void OnClickBtnReplay();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool listening = false;
};
