#include "ui/Reward/RewardPopupParts.h"

#include "engine/core/GameObject.h"
#include "engine/l10n/Localize.h"
#include "engine/render/Palette.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiStepAnimation.h"
#include "framework/Popup/PlainPopupTemplate.h"
#include "framework/Popup/UiCanvas.h"

namespace RewardPopupParts {
namespace {
constexpr int kTitleFontSize = 62;
constexpr float kTitleMargin = 70;
}  // namespace

Frame BuildFrame(engine::GameObject& root, engine::Vector2 panelSize, const std::string& titleTerm) {
    using namespace engine;
    Frame frame;
    Transform* rootTransform = root.GetTransform();
    frame.group = root.AddComponent<CanvasGroup>();
    if (RectTransform* rect = RectTransform::Of(&root)) rect->StretchToParent();

    Image* dim = UiBuilder::CreateImage("Dim", rootTransform, static_cast<const Sprite*>(nullptr));
    RectTransform::Of(dim->GetGameObject())->StretchToParent();
    dim->color = {0, 0, 0, 0.6f};

    Image* panel = UiBuilder::CreateImage("Panel", rootTransform, "ui/panel_wood", panelSize);
    frame.panel = panel->GetGameObject()->GetTransform();

    if (!titleTerm.empty()) CreateTitle(frame.panel, panelSize.x, titleTerm);
    return frame;
}

engine::Text* CreateTitle(engine::Transform* panel, float panelWidth, const std::string& term) {
    engine::Text* title = CreateLabel("Title", panel, kTitleFontSize, engine::Palette::Get("text_dark"),
                                      {panelWidth - 2 * kTitleMargin, 120}, {0.5f, 1}, {0, -110});
    Localized(title, term);
    return title;
}

engine::Localize* Localized(engine::Text* text, const std::string& term) {
    auto* localize = text->GetGameObject()->AddComponent<engine::Localize>(term);
    localize->SetTarget([label = engine::Ref<engine::Text>(text)](const std::string& translation) {
        if (engine::Text* target = label.Get()) target->text = translation;
    });
    return localize;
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

void SetShowAnimation(UiCanvas& popup, engine::Transform* root, const Frame& frame) {
    using namespace engine;
    UiStepAnimation* show = CreatePopupShowAnimation(root, frame.group, frame.panel);
    popup.typeSort = TypeSort::Last;
    popup.typeUi = TypeUi::Popup;
    popup.hasTweenStart = true;
    popup.uiTweensStartComplete = show;
    popup.hasTweenStop = true;
    popup.isPlayRevert = true;
}

}  // namespace RewardPopupParts
