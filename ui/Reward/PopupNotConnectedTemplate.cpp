/*
 * Builds the no-internet popup's template: a titled frame with an icon, a fixed message and one
 * check button, which is the only part the component needs a reference to.
 */
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/Palette.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "framework/Popup/PlainPopupTemplate.h"
#include "framework/Popup/PopupFrame.h"
#include "ui/Reward/PopupNotConnected.h"
#include "ui/Reward/RewardPopupParts.h"

engine::TemplatePtr PopupNotConnected::CreateTemplate() {
    using namespace engine;
    return std::make_shared<Template>(
        "PopupNoInternet",
        [](GameObject& root) {
            const PopupFrame frame = BuildPopupFrame(
                root,
                RewardPopupParts::FrameLook({960, 900}, PlainPopupTitleTerm(TypePopup::PopupNoInternet)));
            Image* icon = UiBuilder::CreateImage("Icon", frame.panel, "ui/icon_no_internet", {240, 240});
            // The icon is only a picture, so it takes no pointer input.
            icon->raycastTarget = false;
            UiBuilder::Place(RectTransform::Of(icon->GetGameObject()), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 110});
            Text* message = RewardPopupParts::CreateLabel(
                "Message", frame.panel, 46, Palette::Get("text_dark"), {720, 150}, {0.5f, 0.5f}, {0, -110});
            RewardPopupParts::Localized(message, "NoInternet/Message");

            Button* check =
                UiBuilder::CreateButton("BtnCheck", frame.panel, "ui/button_green", " ", {520, 140}, 50);
            UiBuilder::Place(RectTransform::Of(check->GetGameObject()), {0.5f, 0}, {0.5f, 0.5f}, {0, 140});
            // The button is created with a blank label and the term supplies its text. The step is
            // skipped when the button has no Text child.
            if (Text* label = check->GetComponentInChildren<Text>())
                RewardPopupParts::Localized(label, "NoInternet/CheckAgain");

            auto* popup = root.AddComponent<PopupNotConnected>();
            // Start adds the click listener through this reference and passes over a null one, so
            // without this line a press on the button would not reach the component.
            popup->btnCheck = check;
            FinishPopupFrame(*popup, root, frame);
        },
        Template::Root::Rect);
}
