/*
 * Helpers that put translated text into fish shop templates and pin a text at a chosen offset from
 * its parent's top-left corner.
 */
#include "ui/FishShop/FishShopTemplateParts.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/l10n/Localize.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

engine::Localize* FishShopTemplateParts::Localized(engine::Text* text, const std::string& term) {
    return engine::UiBuilder::LocalizeText(text, term);
}

engine::Text* FishShopTemplateParts::CreateTopLeftText(const char* name, engine::Transform* parent,
                                                       int fontSize, engine::Color color,
                                                       engine::Vector2 topLeft, engine::Vector2 size) {
    using namespace engine;
    Text* text = UiBuilder::CreateText(name, parent, "", fontSize, color, TextAnchor::MiddleLeft, size);
    // Anchor and pivot are both the top-left corner, and anchored y grows upwards, so y is
    // negated: a `topLeft` of {30, 40} becomes {30, -40}, 40 below the parent's top edge.
    UiBuilder::Place(RectTransform::Of(text->GetGameObject()), {0, 1}, {0, 1}, {topLeft.x, -topLeft.y});
    return text;
}
