/*
 * Assembles the small widgets that the HUD templates are made of, on top of UiBuilder. The
 * top-left helpers turn a design position measured downwards into an anchored one, and CreateBar
 * builds its frame through them. CreateBar and CreateBarText work as a pair: the first returns the
 * fill, and the second finds the frame again as the fill's parent.
 */
#include "ui/Hud/HudTemplateParts.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/l10n/Localize.h"
#include "engine/l10n/LocalizeParams.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "ui/Common/ButtonExtension.h"

namespace {
constexpr engine::Color kRim{0.12f, 0.08f, 0.05f, 0.9f};
constexpr float kBarInset = 5;
}  // namespace

engine::Image* HudTemplateParts::CreateTopLeftImage(const char* name, engine::Transform* parent,
                                                    const std::string& sprite, engine::Vector2 topLeft,
                                                    engine::Vector2 size) {
    using namespace engine;
    Image* image = UiBuilder::CreateImage(name, parent, sprite, size);
    image->raycastTarget = false;
    // Anchor and pivot are both the top-left corner, and y is negated because UI coordinates grow
    // upwards: a topLeft of {20, 30} becomes the position {20, -30}.
    UiBuilder::Place(RectTransform::Of(image->GetGameObject()), {0, 1}, {0, 1}, {topLeft.x, -topLeft.y});
    return image;
}

engine::Text* HudTemplateParts::CreateTopLeftText(const char* name, engine::Transform* parent, int fontSize,
                                                  engine::Color color, engine::Vector2 topLeft,
                                                  engine::Vector2 size) {
    using namespace engine;
    Text* text = UiBuilder::CreateText(name, parent, "", fontSize, color, TextAnchor::MiddleLeft, size);
    text->fontStyle = FontStyle::Bold;
    text->resizeTextForBestFit = true;
    // The multiplication has to come first, since 2 / 3 in integers is 0. A font size of 40 gives
    // 80 / 3 = 26.
    text->resizeTextMinSize = fontSize * 2 / 3;
    text->resizeTextMaxSize = fontSize;
    UiBuilder::Place(RectTransform::Of(text->GetGameObject()), {0, 1}, {0, 1}, {topLeft.x, -topLeft.y});
    auto* outline = text->GetGameObject()->AddComponent<Outline>();
    outline->effectColor = kRim;
    outline->effectDistance = {2.5f, -2.5f};
    return text;
}

engine::Localize* HudTemplateParts::Localized(engine::Text* text, const std::string& term) {
    return engine::UiBuilder::LocalizeText(text, term);
}

engine::LocalizeParams* HudTemplateParts::LocalizedWithParameter(engine::Text* text, const std::string& term,
                                                                 const std::string& name,
                                                                 const std::string& value) {
    auto* params = text->GetGameObject()->AddComponent<engine::LocalizeParams>();
    // The parameter is set before the Localize is added, so the value is already there when the
    // term is first translated.
    params->SetParameterValue(name, value, false);
    Localized(text, term);
    return params;
}

ButtonExtension* HudTemplateParts::CreatePictureButton(const char* name, engine::Transform* parent,
                                                       const std::string& sprite, engine::Vector2 size) {
    // Unlike the other pictures made here, this one does not have raycastTarget switched off,
    // because it is the surface that takes the press.
    engine::Image* image = engine::UiBuilder::CreateImage(name, parent, sprite, size);
    auto* button = image->GetGameObject()->AddComponent<ButtonExtension>();
    button->targetGraphic = image;
    return button;
}

engine::Image* HudTemplateParts::CreateBar(const char* name, engine::Transform* parent,
                                           const std::string& fillSprite, engine::Vector2 topLeft,
                                           engine::Vector2 size) {
    using namespace engine;
    Image* frame = CreateTopLeftImage(name, parent, "ui/bar_frame", topLeft, size);
    frame->type = Image::Type::Sliced;
    // The inset comes off both sides, so a bar of 200 by 30 gets a fill of 190 by 20. The fill is
    // a child of the frame and moves with it.
    Image* fill = UiBuilder::CreateImage("Fill", frame->GetTransform(), fillSprite,
                                         {size.x - 2 * kBarInset, size.y - 2 * kBarInset});
    fill->raycastTarget = false;
    // A filled image shows only a share of its picture, so progress is set through the fill amount
    // and the rect keeps its size.
    fill->type = Image::Type::Filled;
    fill->fillMethod = Image::FillMethod::Horizontal;
    fill->fillOrigin = Image::Left;
    return fill;
}

engine::Text* HudTemplateParts::CreateBarText(engine::Image* fill, int fontSize) {
    using namespace engine;
    // The label goes under the frame, beside the fill, so it is centred on the whole bar however
    // full that is. Being created after the fill, it is drawn over it. The fill must have a
    // parent, as one from CreateBar does.
    Transform* frame = fill->GetTransform()->GetParent();
    Text* text = UiBuilder::CreateText("Text", frame, "", fontSize, Color::White(), TextAnchor::MiddleCenter);
    text->fontStyle = FontStyle::Bold;
    RectTransform::Of(text->GetGameObject())->StretchToParent();
    auto* outline = text->GetGameObject()->AddComponent<Outline>();
    outline->effectColor = kRim;
    outline->effectDistance = {2, -2};
    return text;
}
