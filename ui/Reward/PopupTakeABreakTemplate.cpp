/*
 * Builds the take-a-break popup's template: a titled frame with an icon and a message, and a slot
 * for an ad below the panel.
 */
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/Palette.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "framework/Popup/PlainPopupTemplate.h"
#include "framework/Popup/PopupFrame.h"
#include "ui/Reward/PopupTakeABreak.h"
#include "ui/Reward/RewardPopupParts.h"

namespace {
// Shared by the frame and the ad slot: the slot is placed from the same height the frame is built
// with, so the size must not be written separately in either place.
constexpr engine::Vector2 kPanelSize{880, 760};
}  // namespace

engine::TemplatePtr PopupTakeABreak::CreateTemplate() {
    using namespace engine;
    return std::make_shared<Template>(
        "PopupTakeABreak",
        [](GameObject& root) {
            const PopupFrame frame = BuildPopupFrame(
                root,
                RewardPopupParts::FrameLook(kPanelSize, PlainPopupTitleTerm(TypePopup::PopupTakeABreak)));
            Image* cup = UiBuilder::CreateImage("Icon", frame.panel, "ui/icon_break", {240, 240});
            // A picture only, so it takes no pointer input.
            cup->raycastTarget = false;
            UiBuilder::Place(RectTransform::Of(cup->GetGameObject()), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 30});
            Text* message = RewardPopupParts::CreateLabel(
                "Message", frame.panel, 46, Palette::Get("text_dark"), {720, 150}, {0.5f, 0}, {0, 140});
            RewardPopupParts::Localized(message, "TakeABreak/Message");

            // The medium rectangle under the panel.
            RewardPopupParts::AddMrecSlot(root, frame, kPanelSize.y);

            // The component is given no references here, since it works on a timer and closes
            // itself when the wait is over.
            auto* popup = root.AddComponent<PopupTakeABreak>();
            FinishPopupFrame(*popup, root, frame);
        },
        Template::Root::Rect);
}
