#pragma once
// Plain popups for the kinds whose own screen is not built yet: a dimmed backdrop that blocks the input
// behind, a wooden panel with the kind's title (the term PlainPopupTitleTerm) and a close button that
// hides the popup. It fades and scales in on real time and plays the same animation backwards to hide.
#include <string>

#include "engine/assets/Template.h"
#include "framework/Popup/DataPopup.h"
#include "framework/Popup/TypePopup.h"

namespace engine {
class CanvasGroup;
class Transform;
class UiStepAnimation;
}  // namespace engine

// "Popup/Title/<kind name>".
std::string PlainPopupTitleTerm(TypePopup typePopup);
engine::TemplatePtr CreatePlainPopupTemplate(TypePopup typePopup);
// Fades the popup's group in and scales its panel up from 0.8, on real time, as one step list on a child of
// `root` named "TweenShow"; popups play it backwards to hide.
engine::UiStepAnimation* CreatePopupShowAnimation(engine::Transform* root, engine::CanvasGroup* group,
                                                  engine::Transform* panel);

// Registers a plain popup under every address of the table that has no template yet, so the screens
// registered before it keep theirs. Returns how many it registered.
int RegisterPlainPopupTemplates(const DataPopup& dataPopup);
