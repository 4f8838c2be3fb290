/*
 * Builds the rating popup's template with two panels stretched over the same frame, of which one
 * is shown at a time. The rate panel holds the title, the message, the row of stars and the rate
 * and later buttons; the thank-you panel holds its own title, a picture, a message and a close
 * button. The builder fills the component's star lists while it makes the row and sets the
 * remaining references once both panels exist. It leaves the root inactive, so the popup appears
 * only through the component's Show.
 */
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Palette.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "framework/Popup/PlainPopupTemplate.h"
#include "framework/Popup/PopupFrame.h"
#include "ui/Reward/RateUsPopup.h"
#include "ui/Reward/RewardPopupParts.h"

namespace {
constexpr engine::Vector2 kPanelSize{880, 940};
constexpr int kStars = 5;
constexpr float kStarSize = 130;
// Measured from centre to centre: stars 130 wide leave a gap of 16, and the row of five takes 4 *
// 146 + 130 = 714 of the panel's 880.
constexpr float kStarSpacing = 146;

engine::GameObject* CreatePanel(const std::string& name, engine::Transform* parent) {
    engine::RectTransform* panel = engine::UiBuilder::CreateRect(name, parent);
    // Filling the parent gives both panels the same area, so positions inside them can be read as
    // positions on the frame's panel.
    panel->StretchToParent();
    return panel->GetGameObject();
}

// A wide button whose label is returned through `label`.
engine::Button* CreateWideButton(const std::string& name, engine::Transform* parent,
                                 const std::string& sprite, const std::string& term, engine::Vector2 position,
                                 engine::Text*& label) {
    using namespace engine;
    Button* button = UiBuilder::CreateButton(name, parent, sprite, " ", {330, 140}, 50);
    // The position is that of the button's centre, measured from the middle of the parent's bottom
    // edge. At x -185 and 185 two buttons of 330 leave a gap of 40.
    UiBuilder::Place(RectTransform::Of(button->GetGameObject()), {0.5f, 0}, {0.5f, 0.5f}, position);
    // The caller's pointer becomes null when the button has no Text child; the component checks
    // text_1 and text_2 before it colours them.
    label = button->GetComponentInChildren<Text>();
    if (label) RewardPopupParts::Localized(label, term);
    return button;
}
}  // namespace

engine::TemplatePtr RateUsPopup::CreateTemplate() {
    using namespace engine;
    return std::make_shared<Template>(
        "PopupRateUs",
        [](GameObject& root) {
            const PopupFrame frame = BuildPopupFrame(root, RewardPopupParts::FrameLook(kPanelSize, ""));
            // Added before the stars are made, because the loop below appends each one straight to
            // the component's lists.
            auto* popup = root.AddComponent<RateUsPopup>();

            GameObject* rate = CreatePanel("RateUs", frame.panel);
            Transform* ratePanel = rate->GetTransform();
            RewardPopupParts::CreateTitle(ratePanel, kPanelSize.x,
                                          PlainPopupTitleTerm(TypePopup::PopupRateUs));
            Text* message = RewardPopupParts::CreateLabel("Message", ratePanel, 46, Palette::Get("text_dark"),
                                                          {700, 180}, {0.5f, 1}, {0, -270});
            RewardPopupParts::Localized(message, "RateUs/Message");

            for (int i = 0; i < kStars; ++i) {
                Button* star = UiBuilder::CreateButton("Star" + std::to_string(i + 1), ratePanel,
                                                       "ui/star_empty", "", {kStarSize, kStarSize});
                // Centres the row on the panel: with five stars the middle index is 2, so the
                // first lands at (0 - 2) * 146 = -292, the third at 0 and the last at 292. The
                // division is by 2.0f so that an even count would centre as well.
                UiBuilder::Place(RectTransform::Of(star->GetGameObject()), {0.5f, 0.5f}, {0.5f, 0.5f},
                                 {(i - (kStars - 1) / 2.0f) * kStarSpacing, -10});
                Image* lit = UiBuilder::CreateImage("Lit", star->GetGameObject()->GetTransform(), "ui/star",
                                                    {kStarSize, kStarSize});
                // The lit image covers its star completely and would otherwise take the clicks
                // meant for the button under it.
                lit->raycastTarget = false;
                // Unlit at the first opening, so rate and later start disabled.
                lit->GetGameObject()->SetActive(false);
                // Both lists grow in the same pass, so a star and its lit image share an index.
                // CheckRateClick depends on this: it gets the index of the button and applies it
                // to the images.
                popup->buttonRate.push_back(star);
                popup->imageRates.push_back(lit);
            }

            Text* text1 = nullptr;
            Text* text2 = nullptr;
            Button* rateButton =
                CreateWideButton("BtnRate", ratePanel, "ui/button_green", "RateUs/Rate", {-185, 130}, text1);
            Button* laterButton =
                CreateWideButton("BtnLater", ratePanel, "ui/button_blue", "RateUs/Later", {185, 130}, text2);

            GameObject* thanks = CreatePanel("ThankYou", frame.panel);
            Transform* thanksPanel = thanks->GetTransform();
            RewardPopupParts::CreateTitle(thanksPanel, kPanelSize.x, "RateUs/ThankYouTitle");
            Image* heart = UiBuilder::CreateImage("Star", thanksPanel, "ui/star", {220, 220});
            // A picture only, so it takes no pointer input.
            heart->raycastTarget = false;
            UiBuilder::Place(RectTransform::Of(heart->GetGameObject()), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 90});
            Text* thanksMessage = RewardPopupParts::CreateLabel(
                "Message", thanksPanel, 46, Palette::Get("text_dark"), {700, 140}, {0.5f, 0.5f}, {0, -110});
            RewardPopupParts::Localized(thanksMessage, "RateUs/ThankYouMessage");
            Text* closeLabel = nullptr;
            Button* closeThanks = CreateWideButton("BtnCloseThanks", thanksPanel, "ui/button_green",
                                                   "RateUs/Close", {0, 130}, closeLabel);
            // Hidden from the start because it lies over the same area as the rate panel.
            // Show(true) sets this state again at each opening, and OnRateButton swaps the two.
            thanks->SetActive(false);

            popup->RateUs = rate;
            popup->ThankYou = thanks;
            // These two also go into rateBtn and laterBtn: the list is for enabling and disabling
            // them together, the single references are for their click listeners. The close button
            // of the thank-you panel stays out of the list, so the star count does not affect it.
            popup->buttonRateAndLater = {rateButton, laterButton};
            popup->text_1 = text1;
            popup->text_2 = text2;
            popup->rateBtn = rateButton;
            popup->laterBtn = laterButton;
            popup->closeThanksPopupBtn = closeThanks;
            FinishPopupFrame(*popup, root, frame);
            // Shown by its first Show(true): a rated player's request leaves nothing on screen.
            root.SetActive(false);
        },
        Template::Root::Rect);
}
