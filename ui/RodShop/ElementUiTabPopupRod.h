#pragma once
// One tab of the rod shop: shows its chosen mark and picture when it is the current tab, and makes itself
// the current tab when pressed.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Sprite;
}  // namespace engine

class PopupRod;

class ElementUiTabPopupRod : public engine::Component {
public:
    // Design time.
    engine::Ref<engine::Button> btnTab;
    engine::Ref<engine::GameObject> objChoose;  // the chosen mark
    engine::Ref<engine::Image> imgPanelTab;
    const engine::Sprite* spriteChoose = nullptr;
    const engine::Sprite* spriteUnChoose = nullptr;

    // State.
    int id = 0;          // the TypeRod this tab shows
    int currentTab = 0;  // the popup's tab at the last Init
    engine::Ref<PopupRod> popupRod;

    void Init(PopupRod* popup, int _id, int _currentTab);
    void OnClickBtnTab();

protected:
    void Start() override;
    void OnDestroy() override;
};
