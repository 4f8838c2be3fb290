/*
 * Builds the popup's object tree and wires it to the PopupNative component. The shared frame
 * supplies the panel and title, the native-ad view and the button are placed inside the panel, and
 * the component is added last, when everything it refers to exists. The button's look here is its
 * waiting state, which the component's countdown later replaces.
 */
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "framework/Popup/PopupFrame.h"
#include "monetisation/NativeAds/PopupNative.h"
#include "monetisation/NativeAds/UINativeAds.h"

namespace {
constexpr engine::Vector2 kPanelSize{980, 1000};
constexpr engine::Vector2 kButtonSize{540, 150};
constexpr engine::Color kButtonWaiting{0.6f, 0.6f, 0.6f, 1};
}  // namespace

engine::TemplatePtr PopupNative::CreateTemplate() {
    using namespace engine;
    return std::make_shared<Template>(
        "PopupNative",
        [](GameObject& root) {
            // The title names the advertised game: the popup writes it.
            const PopupFrame frame = BuildPopupFrame(root, {.panelSize = kPanelSize,
                                                            .dimColor = {0, 0, 0, 0.7f},
                                                            .titleText = "Brassfin",
                                                            .titleSize = {800, 120},
                                                            .titleTop = 70,
                                                            .closeName = ""});
            Transform* panelTransform = frame.panel;

            auto* native = UINativeAds::CreateTemplate()->Instantiate<UINativeAds>(panelTransform);
            UiBuilder::Place(RectTransform::Of(native->GetGameObject()), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 30});

            Button* button =
                UiBuilder::CreateButton("BtnPlayGame", panelTransform, "ui/button_green", "", kButtonSize);
            UiBuilder::Place(RectTransform::Of(button->GetGameObject()), {0.5f, 0}, {0.5f, 0}, {0, 70});
            // This grey lasts until the countdown ends, when the popup applies colorButton, set to
            // white below.
            button->GetGameObject()->GetComponent<Image>()->color = kButtonWaiting;
            // The popup waits one second before writing its first number, so this text is what the
            // waiting button shows until then.
            Text* label = UiBuilder::CreateText("Text", button->GetGameObject()->GetTransform(), "NEXT", 60,
                                                Color::White(), TextAnchor::MiddleCenter, {500, 120});
            label->fontStyle = FontStyle::Bold;
            UiBuilder::Place(RectTransform::Of(label->GetGameObject()), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 4});
            auto* effect = button->GetGameObject()->AddComponent<EffectButton>();
            // PopupNative enables the effect together with the button, so the pulse begins only
            // when a press can work.
            effect->SetEnabled(false);

            auto* popup = root.AddComponent<PopupNative>();
            popup->buttonPlayGame = button;
            popup->textButton = label;
            popup->textTitle = frame.title;
            popup->colorButton = Color::White();
            popup->effectButton = effect;
            // Closing the popup returns the root to this same inactive state.
            root.SetActive(false);
        },
        Template::Root::Rect);
}
