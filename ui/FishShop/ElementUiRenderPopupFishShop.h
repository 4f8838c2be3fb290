#pragma once
// One row of the fish shop: a fish's picture, name and weight, the number held and the unit price, and a
// button that sells one. A sale pays the unit price, refreshes the shop, then opens the coin offer, which
// proposes the same price once more for a rewarded ad. The description is rebuilt after every language
// change.
#include <cstdint>
#include <string>

#include "engine/assets/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"

namespace engine {
class Button;
class GameObject;
class Image;
class LocalizeParams;
class Sprite;
class Text;
}  // namespace engine

class IDataCoin;
class IDataFish;
class IDataGame;
class IPopupSerive;
class ISoundService;
class IToastService;
class PopupFishShop;

class ElementUiRenderPopupFishShop : public engine::Component {
public:
    static constexpr const char* kAmountParameter = "AmountIndex";
    static constexpr const char* kPriceParameter = "UnitPrice";
    static constexpr const char* kDescriptionFormat = "{0}: {1} kg";

    // Design time.
    engine::Ref<engine::Button> btnCellFish;  // sells one
    engine::Ref<engine::Image> imgPanelButton;
    const engine::Sprite* spriteHasSell = nullptr;
    const engine::Sprite* spriteNotSell = nullptr;
    engine::Ref<engine::Image> imgIcon;
    engine::Ref<engine::Text> textDescription;
    engine::Ref<engine::LocalizeParams> textAmount;  // its caption carries {[AmountIndex]}
    engine::Ref<engine::LocalizeParams> textPrices;  // its caption carries {[UnitPrice]}
    engine::Ref<engine::GameObject> objNoti;

    // State.
    engine::Ref<PopupFishShop> popupFishShop;
    int id = 0;            // the fish id
    int amount = 0;        // fish of this id held
    int64_t coinEarn = 0;  // the fish's UnitPrice
    IDataGame* dataGame = nullptr;
    IDataFish* dataFish = nullptr;
    IDataCoin* dataCoin = nullptr;
    IToastService* toastService = nullptr;
    ISoundService* soundService = nullptr;
    IPopupSerive* popupSerive = nullptr;

    void Init(PopupFishShop* popup, int _id);
    // Sells one fish of this row; finishes once the coin offer is open (or could not open, logged).
    engine::Task<> OnClickBtnCellFish();

    // "FishData/Data/Fish/<fishName>/Name".
    static std::string NameTerm(const std::string& fishName);

    // A row of the shop's list (ElementUiRenderPopupFishShopTemplate.cpp).
    static engine::TemplatePtr CreateTemplate();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void FetchServices();
    void RefreshDescription();
    void OnLanguageChanged();

    engine::Action sellListener_;  // the button's listener, kept to remove the same one
};
