#include "ui/Reward/RewardPopupParts.h"

#include "engine/core/GameObject.h"
#include "engine/l10n/Localize.h"
#include "engine/render/Palette.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

namespace RewardPopupParts {
namespace {
constexpr int kTitleFontSize = 62;
constexpr float kTitleMargin = 70;
constexpr float kTitleHeight = 120;
constexpr float kTitleCentre = 110;  // below the panel's top edge
}  // namespace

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
