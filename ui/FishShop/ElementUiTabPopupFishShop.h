#pragma once
// One tab of the fish shop: a tier's label ("Tier 10 kg"), the chosen look and a dot while the tier holds
// fish. The label is rebuilt after every language change. A press on another tier switches the shop.
#include <string>

#include "engine/assets/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Sprite;
class Text;
}  // namespace engine

class IDataGame;
class PopupFishShop;

class ElementUiTabPopupFishShop : public engine::Component {
public:
    static constexpr const char* kTierTerm = "PopupCommon/Tier";

    // Design time.
    const engine::Sprite* spriteChoose = nullptr;
    const engine::Sprite* spriteUnChoose = nullptr;
    engine::Ref<engine::Image> imgPanel;
    engine::Ref<engine::Text> textNameTab;
    engine::Ref<engine::GameObject> objChoose;  // the chosen mark
    engine::Ref<engine::Button> btnChoose;
    engine::Ref<engine::GameObject> objNoti;  // the dot

    // State.
    engine::Ref<PopupFishShop> popupFishShop;
    int id = 0;  // its TypeFish
    int currentTabChoose = 0;
    IDataGame* dataGame = nullptr;

    void Init(PopupFishShop* popup, int _id, int _currentTabChoose);
    void OnClickBtnChoose();

    // "10 kg" to "100000 kg" for the tiers 0 to 4; empty for any other value.
    static std::string TierLabel(int typeFish);
    // The translation of the tier term, a space and the tier's label.
    static std::string TabName(int typeFish);

    // A tab of the shop's tab bar (ElementUiTabPopupFishShopTemplate.cpp).
    static engine::TemplatePtr CreateTemplate();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnLanguageChanged();
};
