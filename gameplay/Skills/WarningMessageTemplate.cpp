/*
 * Describes how a warning object is put together: a stretchable panel on the root, a label of the
 * same size over it, translation when there is a term, and the WarningMessage component that
 * animates it. The steps sit in a builder function handed to the Template, which receives the root
 * to fill.
 */
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/l10n/Localize.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "gameplay/Skills/WarningMessage.h"

namespace {
constexpr engine::Vector2 kSize{640, 110};
constexpr int kFontSize = 44;
}  // namespace

engine::TemplatePtr WarningMessage::CreateTemplate(const std::string& name, const std::string& term,
                                                   const std::string& text) {
    using namespace engine;
    // The strings are captured by value because the builder can run after the caller's arguments
    // are gone.
    return std::make_shared<Template>(
        name,
        [term, text](GameObject& root) {
            RectTransform::Of(&root)->SetSizeDelta(kSize);
            Image* panel = root.AddComponent<Image>();
            panel->sprite = Sprites::Get("ui/toast_bg");
            panel->type = Image::Type::Sliced;
            // Neither panel nor label takes pointer events, so a warning never blocks a button
            // beneath it.
            panel->raycastTarget = false;
            Text* label = UiBuilder::CreateText("Text", root.GetTransform(), text, kFontSize, Color::White(),
                                                TextAnchor::MiddleCenter, kSize);
            label->raycastTarget = false;
            label->fontStyle = FontStyle::Bold;
            // A long translation shrinks from 44 down to 30 to fit the panel.
            label->resizeTextForBestFit = true;
            label->resizeTextMinSize = 30;
            label->resizeTextMaxSize = kFontSize;
            if (!term.empty()) {
                auto* localize = label->GetGameObject()->AddComponent<Localize>(term);
                // The translation replaces the given text; the reference is checked in case the
                // label has been destroyed by then.
                localize->SetTarget([target = Ref<Text>(label)](const std::string& translation) {
                    if (Text* t = target.Get()) t->text = translation;
                });
            }
            root.AddComponent<WarningMessage>();
        },
        Template::Root::Rect);
}
