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
#include "ui/Reward/RewardPopupParts.h"
#include "ui/Reward/RewardUi.h"

engine::TemplatePtr RewardUi::CreateTemplate() {
    using namespace engine;
    return std::make_shared<Template>(
        "PopupGetFish",
        [](GameObject& root) {
            const RewardPopupParts::Frame frame =
                RewardPopupParts::BuildFrame(root, {880, 860}, PlainPopupTitleTerm(TypePopup::PopupGetFish));

            Image* glow = UiBuilder::CreateImage("Glow", frame.panel, "ui/reward_glow", {520, 360});
            glow->raycastTarget = false;
            UiBuilder::Place(RectTransform::Of(glow->GetGameObject()), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 40});
            Image* icon = UiBuilder::CreateImage("RewardImg", frame.panel,
                                                 static_cast<const Sprite*>(nullptr), {440, 280});
            icon->preserveAspect = true;
            icon->raycastTarget = false;
            UiBuilder::Place(RectTransform::Of(icon->GetGameObject()), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 40});

            Text* info = RewardPopupParts::CreateLabel(
                "RewardInfoTxt", frame.panel, 56, Palette::Get("text_dark"), {760, 150}, {0.5f, 0}, {0, 150});
            // No term until a fish is shown: the popup sets the fish's own.
            RewardPopupParts::Localized(info, "");

            Button* close = UiBuilder::CreateButton("BtnClose", frame.panel, "ui/icon_close", "", {120, 120});
            UiBuilder::Place(RectTransform::Of(close->GetGameObject()), {1, 1}, {0.5f, 0.5f}, {-50, -50});

            auto* popup = root.AddComponent<RewardUi>();
            popup->rewardImg = icon;
            popup->rewardInfoTxt = info;
            popup->closeBtn = close;
            RewardPopupParts::SetShowAnimation(*popup, root.GetTransform(), frame);
        },
        Template::Root::Rect);
}
