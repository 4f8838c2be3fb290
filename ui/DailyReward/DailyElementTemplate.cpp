/*
 * Builds the daily cell's template in code: the card on the root, then the day band with its
 * title, the picture, the amount, and last the today frame and the claimed cover that lie over the
 * rest. The DailyElement component is added after the objects it refers to exist. It receives the
 * text's Localize and LocalizeParams directly, so FindDayTextComponents has nothing left to look
 * up.
 */
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/l10n/Localize.h"
#include "engine/l10n/LocalizeParams.h"
#include "engine/render/Palette.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "ui/DailyReward/DailyElement.h"

namespace {
constexpr engine::Vector2 kCellSize{260, 310};
constexpr engine::Vector2 kBandSize{210, 66};
constexpr float kAvatarSize = 140;
constexpr float kSelectOutset = 14;
}  // namespace

engine::TemplatePtr DailyElement::CreateTemplate() {
    using namespace engine;
    return std::make_shared<Template>(
        "DailyElement",
        [](GameObject& root) {
            RectTransform::Of(&root)->SetSizeDelta(kCellSize);
            Transform* rootTransform = root.GetTransform();
            Image* card = root.AddComponent<Image>();
            card->sprite = Sprites::Get("ui/daily_cell");
            card->type = Image::Type::Sliced;
            // None of the cell's images is a raycast target: the cell only shows its day, and
            // claiming is left to the popup's buttons.
            card->raycastTarget = false;

            Image* band = UiBuilder::CreateImage("DayBand", rootTransform, "ui/daily_day_band", kBandSize);
            band->raycastTarget = false;
            // Anchor and pivot are both the top middle, so the band's upper edge lies 14 units
            // below the card's.
            UiBuilder::Place(RectTransform::Of(band->GetGameObject()), {0.5f, 1}, {0.5f, 1}, {0, -14});
            Text* dayText =
                UiBuilder::CreateText("DayTxt", band->GetGameObject()->GetTransform(), "", 40, Color::White(),
                                      TextAnchor::MiddleCenter, {kBandSize.x - 16, kBandSize.y - 6});
            dayText->fontStyle = FontStyle::Bold;
            // A long translation shrinks from size 40 down to 26 to stay inside the text's box,
            // which is 210 - 16 = 194 wide and 66 - 6 = 60 high.
            dayText->resizeTextForBestFit = true;
            dayText->resizeTextMinSize = 26;
            dayText->resizeTextMaxSize = 40;
            UiBuilder::Place(RectTransform::Of(dayText->GetGameObject()), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 3});
            // The parameter exists from the start, so the title never shows the bare placeholder.
            auto* params = dayText->GetGameObject()->AddComponent<LocalizeParams>();
            params->SetParameterValue(kDayParameter, "1", false);
            auto* localize = dayText->GetGameObject()->AddComponent<Localize>();
            // The callback holds a Ref rather than the bare pointer, so a translation that arrives
            // after the text is gone is dropped.
            localize->SetTarget([label = Ref<Text>(dayText)](const std::string& translation) {
                if (Text* target = label.Get()) target->text = translation;
            });

            // The picture starts without a sprite, and GetInfo puts in the one chosen by
            // SelectAvatar. Keeping the aspect lets rod icons of other shapes fit the 140-unit
            // square without being stretched.
            Image* avatar = UiBuilder::CreateImage(
                "Avatar", rootTransform, static_cast<const Sprite*>(nullptr), {kAvatarSize, kAvatarSize});
            avatar->preserveAspect = true;
            avatar->raycastTarget = false;
            UiBuilder::Place(RectTransform::Of(avatar->GetGameObject()), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -6});

            Text* amount =
                UiBuilder::CreateText("AmountTxt", rootTransform, "", 50, Palette::Get("text_dark"),
                                      TextAnchor::MiddleCenter, {kCellSize.x - 30, 64});
            amount->fontStyle = FontStyle::Bold;
            UiBuilder::Place(RectTransform::Of(amount->GetGameObject()), {0.5f, 0}, {0.5f, 0}, {0, 16});

            // Today: a gold frame around the card.
            Image* select = UiBuilder::CreateImage("SelectObject", rootTransform, "ui/daily_cell_select");
            select->type = Image::Type::Sliced;
            select->raycastTarget = false;
            RectTransform* selectRect = RectTransform::Of(select->GetGameObject());
            selectRect->StretchToParent();
            // The offsets count from the stretched edges, so a negative minimum and a positive
            // maximum push the frame outwards: around the 260 by 310 card it measures 288 by 338.
            selectRect->SetOffsetMin({-kSelectOutset, -kSelectOutset});
            selectRect->SetOffsetMax({kSelectOutset, kSelectOutset});

            // Claimed: the card dimmed under a tick.
            Image* lock = UiBuilder::CreateImage("LockObject", rootTransform, "ui/daily_cell");
            lock->type = Image::Type::Sliced;
            // The cover uses the card's own sprite, so its tint follows the card's outline, and an
            // alpha of 0.4 leaves the reward visible underneath.
            lock->color = {0.35f, 0.28f, 0.2f, 0.4f};
            lock->raycastTarget = false;
            RectTransform::Of(lock->GetGameObject())->StretchToParent();
            // The tick is a child of the cover, so the single SetActive in CheckAvailable shows or
            // hides both.
            Image* tick = UiBuilder::CreateImage("IconCheck", lock->GetGameObject()->GetTransform(),
                                                 "ui/icon_check", {112, 112});
            tick->raycastTarget = false;

            auto* cell = root.AddComponent<DailyElement>();
            cell->dayTxt = dayText;
            cell->avatar = avatar;
            cell->amountTxt = amount;
            cell->lockObject = lock->GetGameObject();
            cell->selectObject = select->GetGameObject();
            cell->coinAvatar = Sprites::Get("ui/coin");
            cell->dayLocalize = localize;
            cell->dayParams = params;
            // Both marks start hidden, so a cell looks neither current nor claimed until
            // CheckAvailable has run.
            select->GetGameObject()->SetActive(false);
            lock->GetGameObject()->SetActive(false);
        },
        Template::Root::Rect);
}
