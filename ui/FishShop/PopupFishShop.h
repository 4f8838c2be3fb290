#pragma once
// The fish shop: turns the caught-fish inventory into coins, one weight tier at a time. A tab bar picks
// the tier, a row list shows every fish of the tier in ascending unit price with the number held, and
// three buttons sell the whole tier, sell it for double through a rewarded ad, or close the shop.
//
// Every change (a sale, a tier switch, an opening) goes through Init, which re-reads the inventory and
// refreshes tabs, rows, the tier's sale value and the x2 button. Every opening starts on the lightest tier.
#include <cstdint>

#include "engine/assets/Template.h"
#include "engine/core/Ref.h"
#include "framework/Popup/UiCanvas.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class IDataCoin;
class IDataFish;
class IDataGame;
class ISoundService;
class IToastService;
class UiRenderPopupFishShop;
class UiTabPopupFishShop;

class PopupFishShop : public UiCanvas {
public:
    static constexpr const char* kNoFishToSellTerm = "Toast/NoFishToSell";
    static constexpr const char* kSellAllSuccessTerm = "Toast/SellAllFishSuccessed";
    static constexpr const char* kSellAllX2Placement = "x2_sell_all_fish";
    static constexpr float kToastSeconds = 2;

    // Design time.
    engine::Ref<engine::Button> btnBack;
    engine::Ref<engine::Text> texCoin;  // the sale value of the current tier
    engine::Ref<engine::Button> btnCellAll;
    engine::Ref<engine::Button> btnCellAllx2;
    engine::Ref<UiTabPopupFishShop> uiTabPopupFishShop;
    engine::Ref<UiRenderPopupFishShop> uiRenderPopupFishShop;

    // State.
    int currentTab = 0;  // the TypeFish shown
    IDataFish* dataFish = nullptr;
    IDataGame* dataGame = nullptr;
    IDataCoin* dataCoin = nullptr;
    IToastService* toastService = nullptr;
    ISoundService* soundService = nullptr;

    using UiCanvas::Init;
    // A show also returns to tier 0 and refreshes.
    void Show(bool _isShow) override;
    // Refreshes the whole shop for currentTab.
    void Init();
    void SetTab(int tabSet);

    void OnClickBtnBack();
    void OnClickBtnCellAll();
    void OnClickBtnCellAllX2();

    // Toasts the translation of `term` for 2 s; logged when there is no toast service.
    static void ToastTerm(IToastService* toast, const char* term);

    // The shop on a wooden panel: tabs, a scroll view of rows, the sale value and the buttons
    // (PopupFishShopTemplate.cpp).
    static engine::TemplatePtr CreateTemplate();

    // The row and tab templates' sprites and the icons of the tier the shop opens on.
    void AddSpritesShownLater(std::vector<const engine::Sprite*>& sprites) const override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void FetchServices();
};
