/*
 * Builds the map popup's template: a framed panel with a title, a back button and a scroll list,
 * whose component receives the close button, the template for its elements and the list's content
 * object as parent.
 */
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiBuilder.h"
#include "framework/Popup/PlainPopupTemplate.h"
#include "framework/Popup/PopupFrame.h"
#include "ui/PopupMap/ElementMap.h"
#include "ui/PopupMap/PopupMap.h"

namespace {
constexpr engine::Vector2 kPanelSize{980, 1640};
constexpr engine::Vector2 kListSize{880, 1380};
constexpr float kCellSpacing = 28;
}  // namespace

engine::TemplatePtr PopupMap::CreateTemplate() {
    using namespace engine;
    return std::make_shared<Template>("PopupMap", [](GameObject& root) {
        const PopupFrame frame = BuildPopupFrame(root, {.panelSize = kPanelSize,
                                                        .titleTerm = PlainPopupTitleTerm(TypePopup::PopupMap),
                                                        .titleTop = 60,
                                                        .closeName = "BtnBack"});
        Transform* panelTransform = frame.panel;

        ScrollRect* list = UiBuilder::CreateScrollView("ListMap", panelTransform, kListSize, kCellSpacing);
        // The list starts 60 above the panel's bottom edge and is 1380 high, so it ends at 1440
        // and leaves 200 of the panel's 1640 for the title. Change the panel or list size and this
        // balance has to be worked out again.
        UiBuilder::Place(RectTransform::Of(list->GetGameObject()), {0.5f, 0}, {0.5f, 0}, {0, 60});

        auto* popup = root.AddComponent<PopupMap>();
        popup->btnBack = frame.close;
        popup->prefabElementMap = ElementMap::CreateTemplate();
        popup->parent = list->content.Get();
        FinishPopupFrame(*popup, root, frame);
    });
}
