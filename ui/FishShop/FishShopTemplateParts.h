#pragma once
// Building blocks shared by the fish shop's templates: translated captions and pinned placement. The
// popups' frame comes from the popup frame builder.
#include <string>

#include "engine/core/Math.h"

namespace engine {
class Localize;
class Text;
class Transform;
}  // namespace engine

class FishShopTemplateParts {
public:
    // A Localize on the text's object writing the translation of `term` into it.
    static engine::Localize* Localized(engine::Text* text, const std::string& term);
    // A text `size` large whose top-left corner sits `topLeft` from the parent's top-left corner (y down).
    static engine::Text* CreateTopLeftText(const char* name, engine::Transform* parent, int fontSize,
                                           engine::Color color, engine::Vector2 topLeft,
                                           engine::Vector2 size);
};
