#pragma once
// Plain popups for the kinds whose own screen is not built yet: the popup frame (PopupFrame.h) with the
// kind's title (the term PlainPopupTitleTerm) and a close button that hides the popup.
#include <string>

#include "engine/assets/Template.h"
#include "framework/Popup/DataPopup.h"
#include "framework/Popup/PopupFrame.h"
#include "framework/Popup/TypePopup.h"

// "Popup/Title/<kind name>".
std::string PlainPopupTitleTerm(TypePopup typePopup);
engine::TemplatePtr CreatePlainPopupTemplate(TypePopup typePopup);

// Registers a plain popup under every address of the table that has no template yet, so the screens
// registered before it keep theirs. Returns how many it registered.
int RegisterPlainPopupTemplates(const DataPopup& dataPopup);
