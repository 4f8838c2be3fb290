#pragma once
// The open-game native popup. When it first starts its one button counts down "NEXT (3)", "NEXT (2)",
// "NEXT (1)" a second each on game time, after a first second; then it reads "NEXT", pulses, takes its
// active colour and hides the popup when pressed, 4 s after the start.
#include "engine/assets/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "monetisation/NativeAds/EffectButton.h"

class PopupNative : public engine::Component {
public:
    // Design time.
    engine::Ref<engine::Button> buttonPlayGame;
    engine::Ref<engine::Text> textButton;
    engine::Ref<engine::Text> textTitle;
    engine::Color colorButton = engine::Color::White();  // the button image's colour once it can be pressed
    engine::Ref<EffectButton> effectButton;              // off until the countdown ends

    // Hides the popup's object.
    void ButtonClose();

    // A dimmed full-screen cover with a panel holding the title, a native-ad panel of unit 0 and the
    // button (PopupNativeTemplate.cpp). The root starts inactive.
    static engine::TemplatePtr CreateTemplate();

protected:
    void Start() override;
};
