#include "ui/Reward/RewardPopupParts.h"

#include "engine/core/GameObject.h"
#include "engine/l10n/Localize.h"
#include "engine/render/Palette.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "monetisation/Ads/ShowMrect.h"

namespace RewardPopupParts {
namespace {
constexpr int kTitleFontSize = 62;
constexpr float kTitleMargin = 70;
constexpr float kTitleHeight = 120;
constexpr float kTitleCentre = 110;  // below the panel's top edge
// The panel sits this far above the medium rectangle's slot, the slot this far above the frame's lower edge:
// clear of the bottom banner, 150 logical units high on any screen, where the frame is drawn smallest (at
// 1080 / 1920 of its size on a square screen).
constexpr float kMrecGap = 24;
constexpr float kFrameHeight = 1920;
constexpr float kBannerRoom = 150 * kFrameHeight / 1080;
constexpr float kMrecBottom = kBannerRoom + kMrecGap;
// How far left of the mark the medium rectangle lands: the SDK's shift, 130 / 2.75 units at any density.
constexpr float kMrecSdkShift = 130 / 2.75f;
}  // namespace

engine::GameObject* AddMrecSlot(engine::GameObject& root, const PopupFrame& frame, float panelHeight) {
    // The slot's parts are placed from the frame's centre: the medium rectangle's position is read from the
    // slot rectangle's anchored position.
    auto* slot = ShowMrect::CreateTemplate()->Instantiate<ShowMrect>(root.GetTransform());
    engine::RectTransform* slotRect = engine::RectTransform::Of(slot->GetGameObject());
    const float slotHeight = slotRect->SizeDelta().y;
    const float slotCentre = -kFrameHeight / 2 + kMrecBottom + slotHeight / 2;
    for (const char* part : {"AdsNative", "LoadingAds"})
        if (engine::Transform* child = slot->GetTransform()->Find(part))
            if (engine::RectTransform* rect = engine::RectTransform::Of(child->GetGameObject()))
                rect->SetAnchoredPosition({0, slotCentre});
    // The SDK puts the rectangle's top-left corner at the mark's anchored position, less its shift to the
    // left: the mark's pivot is its top-left corner, and the mark stands that shift right of the slot.
    if (engine::Transform* place = slot->GetTransform()->Find("VisualAdsPlace"))
        if (engine::RectTransform* rect = engine::RectTransform::Of(place->GetGameObject())) {
            rect->SetPivot({0, 1});
            rect->SetAnchoredPosition(
                {-slotRect->SizeDelta().x / 2 + kMrecSdkShift, slotCentre + slotHeight / 2});
        }
    // The SDK draws the ad over the slot and takes its taps; the slot's own mark takes none.
    if (engine::Transform* place = slot->GetTransform()->Find("VisualAdsPlace"))
        if (auto* image = place->GetGameObject()->GetComponent<engine::Image>()) image->raycastTarget = false;
    if (engine::RectTransform* panel = engine::RectTransform::Of(frame.panel->GetGameObject()))
        panel->SetAnchoredPosition({0, slotCentre + slotHeight / 2 + kMrecGap + panelHeight / 2});
    return slot->GetGameObject();
}

PopupFrameLook FrameLook(engine::Vector2 panelSize, const std::string& titleTerm) {
    return {.panelSize = panelSize,
            .titleTerm = titleTerm,
            .titleFontSize = kTitleFontSize,
            .titleSize = {panelSize.x - 2 * kTitleMargin, kTitleHeight},
            .titleTop = kTitleCentre - kTitleHeight / 2,
            .closeName = ""};
}

engine::Text* CreateTitle(engine::Transform* panel, float panelWidth, const std::string& term) {
    engine::Text* title =
        CreateLabel("Title", panel, kTitleFontSize, engine::Palette::Get("text_dark"),
                    {panelWidth - 2 * kTitleMargin, kTitleHeight}, {0.5f, 1}, {0, -kTitleCentre});
    Localized(title, term);
    return title;
}

engine::Localize* Localized(engine::Text* text, const std::string& term) {
    return engine::UiBuilder::LocalizeText(text, term);
}

engine::Text* CreateLabel(const std::string& name, engine::Transform* parent, int fontSize,
                          engine::Color color, engine::Vector2 size, engine::Vector2 anchor,
                          engine::Vector2 position, engine::TextAnchor alignment) {
    using namespace engine;
    Text* text = UiBuilder::CreateText(name, parent, "", fontSize, color, alignment, size);
    text->fontStyle = FontStyle::Bold;
    UiBuilder::Place(RectTransform::Of(text->GetGameObject()), anchor, {0.5f, 0.5f}, position);
    return text;
}

}  // namespace RewardPopupParts
