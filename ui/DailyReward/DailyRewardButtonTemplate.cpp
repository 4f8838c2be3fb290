/*
 * Builds the HUD button: a gift picture that takes the taps, a localized label under it and a dot
 * on its corner. The canvas group sits on the root above all of them, so one change of the group
 * shows or hides the whole button. The component is added last and given refs to the parts it
 * drives.
 */
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/l10n/Localize.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "ui/DailyReward/DailyRewardButton.h"

namespace {
// The picture fills the top 140 of the height and the label the bottom 56, which leaves 200 - 140
// - 56 = 4 between them.
constexpr engine::Vector2 kSize{180, 200};
constexpr float kIconSize = 140;
constexpr float kDotSize = 48;
}  // namespace

engine::TemplatePtr DailyRewardButton::CreateTemplate() {
    using namespace engine;
    return std::make_shared<Template>(
        "DailyRewardButton",
        [](GameObject& root) {
            RectTransform::Of(&root)->SetSizeDelta(kSize);
            Transform* rootTransform = root.GetTransform();
            auto* group = root.AddComponent<CanvasGroup>();

            Button* button = UiBuilder::CreateButton("BtnDaily", rootTransform, "ui/icon_gift", "",
                                                     {kIconSize, kIconSize});
            UiBuilder::Place(RectTransform::Of(button->GetGameObject()), {0.5f, 1}, {0.5f, 1}, {0, 0});

            Text* label = UiBuilder::CreateText("Label", rootTransform, "", 36, Color::White(),
                                                TextAnchor::MiddleCenter, {kSize.x, 56});
            label->fontStyle = FontStyle::Bold;
            label->resizeTextForBestFit = true;
            label->resizeTextMinSize = 24;
            label->resizeTextMaxSize = 36;
            UiBuilder::Place(RectTransform::Of(label->GetGameObject()), {0.5f, 0}, {0.5f, 0}, {0, 0});
            auto* outline = label->GetGameObject()->AddComponent<Outline>();
            outline->effectColor = {0.23f, 0.14f, 0.07f, 1};
            outline->effectDistance = {3, -3};
            auto* localize = label->GetGameObject()->AddComponent<Localize>("UI/DailyReward/Button");
            // The callback holds a ref instead of a raw pointer, so a translation that arrives
            // after the text is destroyed is dropped.
            localize->SetTarget([text = Ref<Text>(label)](const std::string& translation) {
                if (Text* target = text.Get()) target->text = translation;
            });

            Image* dot = UiBuilder::CreateImage("Noti", button->GetGameObject()->GetTransform(),
                                                "ui/noti_dot", {kDotSize, kDotSize});
            dot->raycastTarget = false;
            // The dot's centre lies 12 inside the picture's top right corner on both axes. With a
            // radius of 24 it therefore reaches 12 beyond the edges.
            UiBuilder::Place(RectTransform::Of(dot->GetGameObject()), {1, 1}, {0.5f, 0.5f}, {-12, -12});
            // Off until CheckNoti, first run from the component's Start, finds that a claim is
            // allowed.
            dot->GetGameObject()->SetActive(false);

            auto* daily = root.AddComponent<DailyRewardButton>();
            daily->removeAdsBtn = button;
            daily->buttonGroup = group;
            daily->noti = dot->GetGameObject();
        },
        Template::Root::Rect);
}
