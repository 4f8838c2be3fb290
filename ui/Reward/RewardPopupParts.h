#pragma once
// Building blocks shared by the reward, rate-us, break and no-internet popup templates: a dimmed
// backdrop that blocks the input behind, a wooden panel with a localised title, localised labels and the
// show animation (a fade with a scale-up of the panel on real time, played backwards to hide).
#include <string>

#include "engine/core/Math.h"
#include "engine/render/TextAnchor.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Localize;
class Text;
class Transform;
}  // namespace engine

class UiCanvas;

namespace RewardPopupParts {

struct Frame {
    engine::CanvasGroup* group = nullptr;
    engine::Transform* panel = nullptr;
};

// The backdrop and the panel under a rect root stretched over its parent; the title when a term is given.
Frame BuildFrame(engine::GameObject& root, engine::Vector2 panelSize, const std::string& titleTerm);
// The panel's title, at its top.
engine::Text* CreateTitle(engine::Transform* panel, float panelWidth, const std::string& term);
// A Localize on the text's object writing into it.
engine::Localize* Localized(engine::Text* text, const std::string& term);
// A bold label placed by its anchor and pivot in `parent`.
engine::Text* CreateLabel(const std::string& name, engine::Transform* parent, int fontSize,
                          engine::Color color, engine::Vector2 size, engine::Vector2 anchor,
                          engine::Vector2 position,
                          engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
// Gives the popup the show animation over its frame, and hides by playing it backwards.
void SetShowAnimation(UiCanvas& popup, engine::Transform* root, const Frame& frame);

}  // namespace RewardPopupParts
