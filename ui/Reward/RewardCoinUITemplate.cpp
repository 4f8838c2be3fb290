/*
 * Builds the coin reward popup in code and wraps the work in a Template, whose lambda fills the
 * root object it is given. The frame comes first because the other parts hang on its panel or on a
 * button in it. The popup component is added last, once the image, text and buttons it refers to
 * exist, and FinishPopupFrame then closes the build.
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
#include "ui/Reward/RewardCoinUI.h"
#include "ui/Reward/RewardPopupParts.h"

engine::TemplatePtr RewardCoinUI::CreateTemplate() {
    using namespace engine;
    return std::make_shared<Template>(
        "PopupRewardCoin",
        [](GameObject& root) {
            const PopupFrame frame = BuildPopupFrame(
                root,
                RewardPopupParts::FrameLook({880, 1040}, PlainPopupTitleTerm(TypePopup::PopupRewardCoin)));

            // Glow and coin share one centre, 150 above the panel's middle, so they have to be
            // moved together. The coin, 220 high, spans 40 to 260 above the middle.
            Image* glow = UiBuilder::CreateImage("Glow", frame.panel, "ui/reward_glow", {460, 320});
            glow->raycastTarget = false;
            UiBuilder::Place(RectTransform::Of(glow->GetGameObject()), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 150});
            Image* coin = UiBuilder::CreateImage("RewardImg", frame.panel, "ui/coin", {220, 220});
            coin->raycastTarget = false;
            UiBuilder::Place(RectTransform::Of(coin->GetGameObject()), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 150});

            // Centred 50 below the middle and 130 high, the box reaches from -115 to 15, which
            // leaves 25 units under the coin.
            Text* amount =
                RewardPopupParts::CreateLabel("RewardInfoTxt", frame.panel, 96, Palette::Get("gold_dark"),
                                              {600, 130}, {0.5f, 0.5f}, {0, -50});

            Button* adClaim =
                UiBuilder::CreateButton("BtnAdClaim", frame.panel, "ui/button_green", " ", {700, 150}, 42);
            UiBuilder::Place(RectTransform::Of(adClaim->GetGameObject()), {0.5f, 0}, {0.5f, 0.5f}, {0, 250});
            // On a label stretched over its button the negative delta narrows it: 700 - 150 = 550
            // wide, centred 55 right of the middle, so it runs from 130 to 680. The ad icon,
            // centred at 85 and 90 wide, ends at 130, just where the label begins.
            if (Text* label = adClaim->GetComponentInChildren<Text>()) {
                RectTransform* rect = RectTransform::Of(label->GetGameObject());
                rect->SetSizeDelta({-150, 0});
                rect->SetAnchoredPosition({55, 0});
                RewardPopupParts::Localized(label, "Reward/WatchAdClaim");
            }
            Image* video = UiBuilder::CreateImage("IconAd", adClaim->GetGameObject()->GetTransform(),
                                                  "ui/icon_ad", {90, 90});
            video->raycastTarget = false;
            UiBuilder::Place(RectTransform::Of(video->GetGameObject()), {0, 0.5f}, {0.5f, 0.5f}, {85, 4});

            Button* claim = UiBuilder::CreateButton("BtnNoThanks", frame.panel, "", " ", {400, 90}, 44);
            // A clear colour leaves only the words to be seen, while the Image itself stays on the
            // button.
            claim->GetComponent<Image>()->color = Color::Clear();
            // The top of this button is at 105 + 45 = 150, 25 under the green one, which starts at
            // 250 - 75 = 175.
            UiBuilder::Place(RectTransform::Of(claim->GetGameObject()), {0.5f, 0}, {0.5f, 0.5f}, {0, 105});
            if (Text* label = claim->GetComponentInChildren<Text>()) {
                label->color = Palette::Get("wood_dark");
                RewardPopupParts::Localized(label, "Reward/NoThanks");
            }

            auto* popup = root.AddComponent<RewardCoinUI>();
            popup->rewardImg = coin;
            popup->rewardInfoTxt = amount;
            popup->claimBtn = claim;
            popup->adClaimBtn = adClaim;
            FinishPopupFrame(*popup, root, frame);
        },
        Template::Root::Rect);
}
