/*
 * Supplies a generic titled popup with a close button for table addresses that have no template
 * yet. RegisterPlainPopupTemplates walks the table, and each template it registers captures its
 * kind and runs BuildPlainPopup on the root it is given.
 */
#include "framework/Popup/PlainPopupTemplate.h"

#include <memory>

#include "engine/assets/Templates.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/Popup/PopupFrame.h"
#include "framework/Popup/UiCanvas.h"

namespace {
void BuildPlainPopup(engine::GameObject& root, TypePopup typePopup) {
    const PopupFrame frame = BuildPopupFrame(root, {.panelSize = {880, 1000},
                                                    .titleTerm = PlainPopupTitleTerm(typePopup),
                                                    .titleText = TypePopupName(typePopup),
                                                    .titleFontSize = 72,
                                                    .titleTop = 70,
                                                    .closeOffset = {-40, -40}});
    auto* popup = root.AddComponent<UiCanvas>();
    // The listener holds a checked handle, so a click after the popup is destroyed does nothing.
    frame.close->onClick.AddListener([self = engine::Ref<UiCanvas>(popup)] {
        if (UiCanvas* canvas = self.Get()) canvas->Show(false);
    });
    FinishPopupFrame(*popup, root, frame);
}
}  // namespace

// A kind named PopupSetting gives "Popup/Title/PopupSetting".
std::string PlainPopupTitleTerm(TypePopup typePopup) {
    return "Popup/Title/" + TypePopupName(typePopup);
}

engine::TemplatePtr CreatePlainPopupTemplate(TypePopup typePopup) {
    return std::make_shared<engine::Template>(
        TypePopupName(typePopup), [typePopup](engine::GameObject& root) { BuildPlainPopup(root, typePopup); },
        engine::Template::Root::Rect);
}

int RegisterPlainPopupTemplates(const DataPopup& dataPopup) {
    int registered = 0;
    for (const auto& [typePopup, address] : dataPopup.popupAddresses) {
        // An address already registered keeps its template, so specific popups must be registered
        // before this runs. When two kinds share an address, the first one listed supplies the
        // template.
        if (engine::Templates::Contains(address)) continue;
        engine::Templates::Register(address, CreatePlainPopupTemplate(typePopup));
        ++registered;
    }
    return registered;
}
