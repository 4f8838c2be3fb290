/*
 * Builds the trial-rod popup in code: frame, message, rod picture, claim button and countdown
 * text, in a Template whose lambda fills the root object it is given. The rod's picture and the
 * running count are left to RewardTryRodPopup::Show, so only their holders are made here. The
 * popup component comes last, when the parts it refers to exist, and FinishPopupFrame closes the
 * build.
 */
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/l10n/LocalizeParams.h"
#include "engine/render/Palette.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "framework/Popup/PlainPopupTemplate.h"
#include "framework/Popup/PopupFrame.h"
#include "ui/Reward/RewardPopupParts.h"
#include "ui/Reward/RewardTryRodPopup.h"

engine::TemplatePtr RewardTryRodPopup::CreateTemplate() {
    using namespace engine;
    return std::make_shared<Template>(
        "PopupRewardTryRod",
        [](GameObject& root) {
            const PopupFrame frame = BuildPopupFrame(
                root,
                RewardPopupParts::FrameLook({880, 1100}, PlainPopupTitleTerm(TypePopup::PopupRewardTryRod)));

            // Hung from the panel's top edge: centred 240 below it and 130 high, the message
            // covers 175 to 305. The frame's title, centred at 110 and 120 high, ends at 170.
            Text* message = RewardPopupParts::CreateLabel(
                "Message", frame.panel, 48, Palette::Get("text_dark"), {720, 130}, {0.5f, 1}, {0, -240});
            RewardPopupParts::Localized(message, "Reward/TryRodMessage");

            Image* glow = UiBuilder::CreateImage("Glow", frame.panel, "ui/reward_glow", {520, 400});
            glow->raycastTarget = false;
            UiBuilder::Place(RectTransform::Of(glow->GetGameObject()), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 20});
            // No sprite yet, since the rod is known only when the popup opens. Icons of different
            // shapes go into the same square, hence preserveAspect.
            Image* rod = UiBuilder::CreateImage("RewardImg", frame.panel, static_cast<const Sprite*>(nullptr),
                                                {340, 340});
            rod->preserveAspect = true;
            rod->raycastTarget = false;
            UiBuilder::Place(RectTransform::Of(rod->GetGameObject()), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 20});

            Button* claim =
                UiBuilder::CreateButton("BtnClaim", frame.panel, "ui/button_green", " ", {600, 150}, 50);
            UiBuilder::Place(RectTransform::Of(claim->GetGameObject()), {0.5f, 0}, {0.5f, 0.5f}, {0, 260});
            // On a label stretched over its button the delta leaves 600 - 140 = 460 units, centred
            // 50 right of the middle, so the words shift away from the ad icon at the left end.
            if (Text* label = claim->GetComponentInChildren<Text>()) {
                RectTransform* rect = RectTransform::Of(label->GetGameObject());
                rect->SetSizeDelta({-140, 0});
                rect->SetAnchoredPosition({50, 0});
                RewardPopupParts::Localized(label, "Reward/TryRodClaim");
            }
            Image* video = UiBuilder::CreateImage("IconAd", claim->GetGameObject()->GetTransform(),
                                                  "ui/icon_ad", {90, 90});
            video->raycastTarget = false;
            UiBuilder::Place(RectTransform::Of(video->GetGameObject()), {0, 0.5f}, {0.5f, 0.5f}, {85, 4});

            // The box covers 70 to 150 above the panel's lower edge, 35 under the claim button,
            // which starts at 260 - 75 = 185.
            Text* count = RewardPopupParts::CreateLabel(
                "CountAdsTxt", frame.panel, 44, Palette::Get("wood_dark"), {600, 80}, {0.5f, 0}, {0, 110});
            // The parameter exists from the start, so the text never shows the bare placeholder.
            auto* params = count->GetGameObject()->AddComponent<LocalizeParams>();
            // Matches the default of timeShowAds, 5, and uses the parameter name "0" that
            // RewardTryRodPopup::SetCount writes. Show finds this LocalizeParams on the text's own
            // object, so it has to stay there.
            params->SetParameterValue("0", "5", true);
            RewardPopupParts::Localized(count, "Reward/TryRodCountdown");

            auto* popup = root.AddComponent<RewardTryRodPopup>();
            popup->rewardImg = rod;
            popup->countAdsTxt = count;
            popup->claimBtn = claim;
            FinishPopupFrame(*popup, root, frame);
        },
        Template::Root::Rect);
}
