#pragma once
// Building blocks shared by the HUD's templates: pinned placement, outlined labels, translated captions,
// picture buttons and fill bars.
#include <string>

#include "engine/core/Math.h"

namespace engine {
class Image;
class Localize;
class LocalizeParams;
class Text;
class Transform;
}  // namespace engine

class ButtonExtension;

class HudTemplateParts {
public:
    // An image `size` large whose top-left corner sits `topLeft` from the parent's top-left corner (y down).
    static engine::Image* CreateTopLeftImage(const char* name, engine::Transform* parent,
                                             const std::string& sprite, engine::Vector2 topLeft,
                                             engine::Vector2 size);
    // A bold, dark-rimmed label placed the same way, shrinking to fit down to two thirds of its size.
    static engine::Text* CreateTopLeftText(const char* name, engine::Transform* parent, int fontSize,
                                           engine::Color color, engine::Vector2 topLeft,
                                           engine::Vector2 size);
    // A Localize on the text's object writing the translation of `term` into it.
    static engine::Localize* Localized(engine::Text* text, const std::string& term);
    // Localized, with parameter `name` preset to `value`, so the caption never shows a bare placeholder.
    static engine::LocalizeParams* LocalizedWithParameter(engine::Text* text, const std::string& term,
                                                          const std::string& name, const std::string& value);
    // A picture that grows while pressed and clicks with the button sound.
    static ButtonExtension* CreatePictureButton(const char* name, engine::Transform* parent,
                                                const std::string& sprite, engine::Vector2 size);
    // A frame with a horizontal fill inside it, filling from the left; returns the fill.
    static engine::Image* CreateBar(const char* name, engine::Transform* parent,
                                    const std::string& fillSprite, engine::Vector2 topLeft,
                                    engine::Vector2 size);
    // The label centred in a bar.
    static engine::Text* CreateBarText(engine::Image* fill, int fontSize);
};
