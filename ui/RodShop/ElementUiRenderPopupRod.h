#pragma once
// One row of the rod shop: the rod's name, picture on its coloured panel and stats, and one of four
// buttons. An owned rod shows Equip, or the Equipped mark when it is the rod in use; a locked rod shows
// its coin price or its rewarded-ad progress. Buying with coins equips the rod at once; a rod unlocked by
// ads is not equipped.
//
// The data services live for the whole run and are kept once found; the toast and sound services are
// scene objects and are looked up at each use.
#include <string>

#include "data/Common/DataObtain.h"
#include "engine/assets/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Image;
class Localize;
class LocalizeParams;
class Text;
}  // namespace engine

class IDataCoin;
class IDataGame;
class IDataRod;
class ISoundService;
class IToastService;
class PopupRod;

class ElementUiRenderPopupRod : public engine::Component {
public:
    // The captions' own parameters; the others are ShopPurchase's.
    static constexpr const char* kDamageParameter = "DamageIndex";
    static constexpr const char* kLengthParameter = "LengthIndex";
    static constexpr const char* kRewardPlacement = "unlock_rod";

    // Design time.
    engine::Ref<engine::Localize> textName;
    engine::Ref<engine::LocalizeParams> textDamage;  // its caption carries {[DamageIndex]}
    engine::Ref<engine::LocalizeParams> textTraction;
    engine::Ref<engine::LocalizeParams> textLength;
    engine::Ref<engine::LocalizeParams> textCritical;
    engine::Ref<engine::LocalizeParams> textUnlockReward;  // its caption carries {[RewardIndex]}
    engine::Ref<engine::Image> imgIcon;
    engine::Ref<engine::Image> imgPanel;
    engine::Ref<engine::Button> btnEquip;
    engine::Ref<engine::Button> btnEquiped;
    engine::Ref<engine::Button> btnUnlockGold;
    engine::Ref<engine::Button> btnUnlockReward;
    engine::Ref<engine::Text> textUnlockGold;

    // State.
    engine::Ref<PopupRod> popupRod;
    int idRod = 0;
    DataObtain dataObtain;  // the first obtain entry of the rod's record
    bool hasUnlock = false;
    int currentRodEquip = 0;  // the rod in use
    IDataGame* dataGame = nullptr;
    IDataRod* dataRod = nullptr;
    IToastService* toastService = nullptr;
    IDataCoin* dataCoin = nullptr;
    ISoundService* soundService = nullptr;

    void Init(PopupRod* popup, int _idRod);
    void OnClickBtnEquip();
    void OnClickBtnEquiped();
    void OnClickBtnUnlockGold();
    void OnClickBtnUnlockReward();
    // What a closed rewarded ad pays: one more ad counted for the rod (the last one unlocks it), the buy
    // sound, and a refresh of the popup.
    static void PayRewardedUnlock(const engine::Ref<PopupRod>& popup, int rodId);

    // "FishingRods/Data/Rod/<id>/Title".
    static std::string NameTerm(int rodId);
    // The float's shortest text that reads back as the same float ("2.1", "0.5", "3"): ShopPurchase's.
    static std::string FloatText(float value);

    // A row of the rod shop's list (ElementUiRenderPopupRodTemplate.cpp).
    static engine::TemplatePtr CreateTemplate();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void FetchServices();
    void ShowButtons();
    void Toast(const char* term);
    void PlayBuy();
    void RefreshPopup();
};
