#pragma once
// Building blocks shared by the reward, rate-us, break and no-internet popup templates: their look of the
// popup frame (PopupFrame.h), titles of their inner panels and localised labels.
#include <string>

#include "engine/core/Math.h"
#include "engine/render/TextAnchor.h"
#include "framework/Popup/PopupFrame.h"

namespace engine {
class GameObject;
class Localize;
class Text;
class Transform;
}  // namespace engine

namespace RewardPopupParts {

// The family's frame: a panel of `panelSize` with its title when a term is given, and no close button.
PopupFrameLook FrameLook(engine::Vector2 panelSize, const std::string& titleTerm);
// A panel's title, at its top, as the frame's.
engine::Text* CreateTitle(engine::Transform* panel, float panelWidth, const std::string& term);
// A Localize on the text's object writing into it.
engine::Localize* Localized(engine::Text* text, const std::string& term);
// A bold label placed by its anchor and pivot in `parent`.
engine::Text* CreateLabel(const std::string& name, engine::Transform* parent, int fontSize,
                          engine::Color color, engine::Vector2 size, engine::Vector2 anchor,
                          engine::Vector2 position,
                          engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
// The medium-rectangle slot under the panel: the panel (`panelHeight` high) rises so that the slot fits
// below it in the 1080 x 1920 frame. Returns the slot's object.
engine::GameObject* AddMrecSlot(engine::GameObject& root, const PopupFrame& frame, float panelHeight);

}  // namespace RewardPopupParts
