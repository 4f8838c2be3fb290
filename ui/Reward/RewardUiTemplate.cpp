/*
 * Builds the catch popup in code: a frame with a close button, the fish over a glow, a name plate
 * and the medium-rectangle slot under the panel. The Template's lambda fills the root object it is
 * given, and the constants below keep the parts in step with the panel's size. The fish's picture
 * and name are left empty for RewardUi::GetReward to fill.
 */
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/l10n/Localize.h"
#include "engine/render/Palette.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "framework/Popup/PlainPopupTemplate.h"
#include "framework/Popup/PopupFrame.h"
#include "ui/Reward/RewardPopupParts.h"
#include "ui/Reward/RewardUi.h"

namespace {
// The height goes both to the frame and to AddMrecSlot, which works out from it how far the panel
// rises; the two have to agree.
constexpr engine::Vector2 kPanelSize{880, 720};
// With an icon 300 high the fish covers 170 to 470 below the top edge, starting where the title's
// box ends (110 + 60).
constexpr float kFishCentre = 320;  // below the panel's top edge
constexpr engine::Vector2 kPlateSize{720, 120};
// The plate's top is 74 + 120 = 194 above the lower edge, or 526 below the upper one, which leaves
// 56 units under the fish.
constexpr float kPlateBottom = 74;

PopupFrameLook FrameLookWithClose() {
    // The shared look comes without a close button; this popup needs one, since RewardUi closes by
    // it.
    PopupFrameLook look =
        RewardPopupParts::FrameLook(kPanelSize, PlainPopupTitleTerm(TypePopup::PopupGetFish));
    look.closeName = "BtnClose";
    return look;
}
}  // namespace

engine::TemplatePtr RewardUi::CreateTemplate() {
    using namespace engine;
    return std::make_shared<Template>(
        "PopupGetFish",
        [](GameObject& root) {
            // The fish fills the panel between the title and its name plate.
            const PopupFrame frame = BuildPopupFrame(root, FrameLookWithClose());

            Image* glow = UiBuilder::CreateImage("Glow", frame.panel, "ui/reward_glow", {620, 380});
            glow->raycastTarget = false;
            UiBuilder::Place(RectTransform::Of(glow->GetGameObject()), {0.5f, 1}, {0.5f, 0.5f},
                             {0, -kFishCentre});
            // Glow and icon hang from the same point, so kFishCentre moves both.
            Image* icon = UiBuilder::CreateImage("RewardImg", frame.panel,
                                                 static_cast<const Sprite*>(nullptr), {560, 300});
            icon->preserveAspect = true;
            icon->raycastTarget = false;
            UiBuilder::Place(RectTransform::Of(icon->GetGameObject()), {0.5f, 1}, {0.5f, 0.5f},
                             {0, -kFishCentre});

            // The name and weight on a plate of their own under the fish.
            Image* plate =
                UiBuilder::CreateImage("NamePlate", frame.panel, "ui/reward_name_plate", kPlateSize);
            plate->type = Image::Type::Sliced;
            plate->raycastTarget = false;
            UiBuilder::Place(RectTransform::Of(plate->GetGameObject()), {0.5f, 0}, {0.5f, 0},
                             {0, kPlateBottom});
            // The box is 680 x 104, a margin inside the 720 x 120 plate. Best fit lets a long name
            // shrink from 52 down to 34.
            Text* info = RewardPopupParts::CreateLabel(
                "RewardInfoTxt", plate->GetTransform(), 52, Palette::Get("text_dark"),
                {kPlateSize.x - 40, kPlateSize.y - 16}, {0.5f, 0.5f}, {0, 4});
            info->resizeTextForBestFit = true;
            info->resizeTextMinSize = 34;
            info->resizeTextMaxSize = 52;
            // No term until a fish is shown: the popup sets the fish's own.
            RewardPopupParts::Localized(info, "");

            // The medium rectangle under the panel.
            RewardPopupParts::AddMrecSlot(root, frame, kPanelSize.y);

            auto* popup = root.AddComponent<RewardUi>();
            // RewardUi::Awake looks for the Localize through rewardInfoTxt, so the references have
            // to be set by the time the popup wakes.
            popup->rewardImg = icon;
            popup->rewardInfoTxt = info;
            popup->closeBtn = frame.close;
            FinishPopupFrame(*popup, root, frame);
        },
        Template::Root::Rect);
}
