/*
 * Builds the popup's object tree inside the template's callback: the shared frame first, then the
 * popup component, seven cells from one cell template, and the two claim buttons. Both buttons
 * come from one helper, and the ad button is then extended with its mark and badge. The popup's
 * fields are assigned as the pieces become available, so its own code reaches them through refs
 * rather than by searching for names. Positions are worked out from the constants below, so a
 * change to one size moves everything derived from it.
 */
#include <memory>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/l10n/Localize.h"
#include "engine/render/Palette.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiStepAnimation.h"
#include "framework/Popup/PlainPopupTemplate.h"
#include "framework/Popup/PopupFrame.h"
#include "ui/DailyReward/DailyElement.h"
#include "ui/DailyReward/DailyPopup.h"

namespace {
// The sizes depend on one another. Three cells with two gaps take 3 * 260 + 2 * 30 = 840 of the
// panel's 980 width. The third row ends 190 + 2 * 340 + 310 = 1180 below the top edge, and the
// buttons begin at 1500 - 70 - 150 = 1280, which leaves 100 free between them.
constexpr engine::Vector2 kPanelSize{980, 1500};
constexpr engine::Vector2 kCellSize{260, 310};
constexpr float kCellSpacing = 30;
constexpr float kFirstRowTop = 190;  // below the panel's top edge
constexpr engine::Vector2 kButtonSize{420, 150};
constexpr float kButtonsBottom = 70;

void AddOutline(engine::Text* text, engine::Color colour) {
    auto* outline = text->GetGameObject()->AddComponent<engine::Outline>();
    outline->effectColor = colour;
    outline->effectDistance = {2, -2};
}

// Days 1 to 6 in two rows of three, day 7 across the whole third row.
void PlaceCell(engine::RectTransform* cell, int index) {
    const float rowHeight = kCellSize.y + kCellSpacing;
    const int row = index / 3;
    // By the general rule index 6 would land in the left column of row 2. It is handled apart to
    // be centred and 840 wide, with its top edge 190 + 2 * 340 = 870 below the panel's.
    if (index == DailyPopup::kDays - 1) {
        cell->SetSizeDelta({3 * kCellSize.x + 2 * kCellSpacing, kCellSize.y});
        engine::UiBuilder::Place(cell, {0.5f, 1}, {0.5f, 1}, {0, -(kFirstRowTop + 2 * rowHeight)});
        return;
    }
    // The column less one gives -1, 0 or 1, so the cells are centred at -290, 0 and 290. Index 3,
    // for example, is row 1, column 0: x is -290 and y is -(190 + 340) = -530.
    const float x = (index % 3 - 1) * (kCellSize.x + kCellSpacing);
    engine::UiBuilder::Place(cell, {0.5f, 1}, {0.5f, 1}, {x, -(kFirstRowTop + row * rowHeight)});
}

// A claim button: green for the plain claim, blue with the ad mark and the bonus for the ad claim.
engine::Button* CreateClaimButton(engine::Transform* panel, const char* name, const char* sprite,
                                  const std::string& term, float x) {
    using namespace engine;
    Button* button = UiBuilder::CreateButton(name, panel, sprite, "", kButtonSize);
    UiBuilder::Place(RectTransform::Of(button->GetGameObject()), {0.5f, 0}, {0.5f, 0}, {x, kButtonsBottom});
    if (auto* image = button->GetComponent<Image>()) image->type = Image::Type::Sliced;
    // The caption is a text child of its own, created empty and filled by the localization term,
    // so a long translation can shrink from 56 down to 34 to fit.
    Text* label = UiBuilder::CreateText("Text", button->GetGameObject()->GetTransform(), "", 56,
                                        Color::White(), TextAnchor::MiddleCenter, {200, 110});
    label->fontStyle = FontStyle::Bold;
    label->resizeTextForBestFit = true;
    label->resizeTextMinSize = 34;
    label->resizeTextMaxSize = 56;
    UiBuilder::LocalizeText(label, term);
    AddOutline(label, {0, 0, 0, 0.35f});
    return button;
}

}  // namespace

engine::TemplatePtr DailyPopup::CreateTemplate() {
    using namespace engine;
    return std::make_shared<Template>("PopupDailyReward", [](GameObject& root) {
        const PopupFrame frame = BuildPopupFrame(
            root, {.panelSize = kPanelSize, .titleTerm = PlainPopupTitleTerm(TypePopup::PopupDailyReward)});
        Transform* panelTransform = frame.panel;

        // Added before the cells because the loop below writes each cell into the popup's array.
        auto* popup = root.AddComponent<DailyPopup>();
        const TemplatePtr cellTemplate = DailyElement::CreateTemplate();
        for (int i = 0; i < kDays; ++i) {
            auto* cell = cellTemplate->Instantiate<DailyElement>(panelTransform);
            cell->GetGameObject()->SetName("Day" + std::to_string(i + 1));
            PlaceCell(RectTransform::Of(cell->GetGameObject()), i);
            popup->elements[i] = cell;
        }
        // The wide last day shows a larger picture.
        if (DailyElement* last = popup->elements[kDays - 1].Get())
            if (Image* avatar = last->avatar.Get())
                RectTransform::Of(avatar->GetGameObject())->SetSizeDelta({180, 180});

        // Half a button plus half a gap, (420 + 30) / 2 = 225. The buttons then span -435 to -15
        // and 15 to 435 around the panel's centre, inside its half width of 490.
        const float buttonX = (kButtonSize.x + kCellSpacing) / 2;
        Button* claim = CreateClaimButton(panelTransform, "BtnClaim", "ui/button_green",
                                          "UI/DailyReward/Popup/Claim", -buttonX);
        Button* adClaim = CreateClaimButton(panelTransform, "BtnAdClaim", "ui/button_blue",
                                            "UI/DailyReward/Popup/AdClaim", buttonX);
        Transform* adTransform = adClaim->GetGameObject()->GetTransform();
        // This lookup runs before the badge adds a text of its own under the same button, so it
        // cannot return the bonus text.
        if (Text* label = adClaim->GetComponentInChildren<Text>()) {
            RectTransform* rect = RectTransform::Of(label->GetGameObject());
            rect->SetSizeDelta({250, 110});
            // Makes room for the ad mark. The mark covers 34 to 114 from the button's left edge,
            // and the label, centred at 210 + 40 = 250 and 250 wide, covers 125 to 375.
            UiBuilder::Place(rect, {0.5f, 0.5f}, {0.5f, 0.5f}, {40, 0});
        }
        Image* adMark = UiBuilder::CreateImage("IconAd", adTransform, "ui/icon_ad", {80, 64});
        // The mark and the badge are decoration: they stay out of hit tests, which leaves taps to
        // the button beneath.
        adMark->raycastTarget = false;
        UiBuilder::Place(RectTransform::Of(adMark->GetGameObject()), {0, 0.5f}, {0, 0.5f}, {34, 4});

        // The ad's extra, on a badge across the button's top right corner.
        Image* badge = UiBuilder::CreateImage("BonusBadge", adTransform, "ui/daily_bonus_badge", {150, 72});
        badge->type = Image::Type::Sliced;
        badge->raycastTarget = false;
        UiBuilder::Place(RectTransform::Of(badge->GetGameObject()), {1, 1}, {0.5f, 0.5f}, {-50, -2});
        Text* bonusText = UiBuilder::CreateText("BonusTxt", badge->GetGameObject()->GetTransform(), "x2", 44,
                                                Color::White(), TextAnchor::MiddleCenter, {130, 60});
        bonusText->fontStyle = FontStyle::Bold;
        bonusText->resizeTextForBestFit = true;
        bonusText->resizeTextMinSize = 28;
        bonusText->resizeTextMaxSize = 44;
        AddOutline(bonusText, Palette::Get("red_dark"));
        UiBuilder::Place(RectTransform::Of(bonusText->GetGameObject()), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 2});

        popup->data = Assets::LoadAssetNow<DailyRewardData>(DailyRewardData::kAddress);
        popup->closeButton = frame.close;
        popup->claimButton = claim;
        popup->adClaimButton = adClaim;
        popup->bonusTxt = bonusText;
        // Comes after the fields are assigned, so the finishing step receives a popup whose refs
        // and data are already set.
        FinishPopupFrame(*popup, root, frame);
    });
}
