#pragma once
// The character shop's detail panel: the chosen character's picture, name, description, level, traction,
// critical chance and skills, and the buttons that fit its state. An owned character shows Equip, or the
// in-use button when it is the one in use, and Upgrade below level 20; a locked one shows its unlock
// button with the coin price or the rewarded-ad progress. Unlocking never puts a character in use.
//
// The data services live for the whole run and are kept once found; the toast and sound services are
// scene objects and are looked up at each use.
#include <cstdint>
#include <string>
#include <vector>

#include "data/Common/DataObtain.h"
#include "engine/assets/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Localize;
class LocalizeParams;
class Text;
class Transform;
}  // namespace engine

class IDataCharacter;
class IDataCoin;
class IDataGame;
class ISoundService;
class IToastService;
class PopupCharacter;
class UiElementSkillRenderPopupChar;

class UiRenderPopupChar : public engine::Component {
public:
    static constexpr const char* kLevelParameter = "LevelIndex";  // the others are ShopPurchase's
    static constexpr const char* kRewardPlacement = "unlock_character";

    // Design time.
    engine::Ref<engine::Image> imgIcon;
    engine::Ref<engine::Image> imgIconLock;  // the locked version of the picture, under objLock
    engine::Ref<engine::Localize> textName;
    engine::Ref<engine::Localize> textDescription;
    engine::Ref<engine::LocalizeParams> textLevel;         // its caption carries {[LevelIndex]}
    engine::Ref<engine::LocalizeParams> textTraction;      // {[TractionIndex]}
    engine::Ref<engine::LocalizeParams> textCritical;      // {[CriticalIndex]}
    engine::Ref<engine::LocalizeParams> textRewardUnlock;  // {[RewardIndex]}
    engine::Ref<engine::Button> btnCancel;                 // the in-use button
    engine::Ref<engine::Button> btnEquip;
    engine::Ref<engine::Button> btnUpgrade;
    engine::Ref<engine::Button> btnUnlock;
    engine::Ref<engine::Text> textGoldUpgrade;
    engine::Ref<engine::Text> textGoldUnlock;
    engine::Ref<engine::GameObject> objLock;
    engine::Ref<engine::GameObject> objCoinUnlock;    // the unlock button's coin face
    engine::Ref<engine::GameObject> objRewardUnlock;  // the unlock button's rewarded-ad face
    float deltaSize = 1;                              // scale of the picture's native size
    engine::TemplatePtr prefabElementSkill;           // a skill cell: a UiElementSkillRenderPopupChar
    engine::Ref<engine::Transform> parentElementSkill;

    // State.
    int currentChoose = 0;
    engine::Ref<PopupCharacter> popupCharacter;
    bool hasUnlock = false;
    DataObtain dataObtain;      // the first obtain entry of the character's record
    int64_t goldToUpgrade = 0;  // the price of the next level
    std::vector<engine::Ref<UiElementSkillRenderPopupChar>> cache;  // the skill cells, in display order
    IDataGame* dataGame = nullptr;
    IDataCharacter* dataCharacter = nullptr;
    IToastService* toastService = nullptr;
    IDataCoin* dataCoin = nullptr;
    ISoundService* soundService = nullptr;

    void Init(PopupCharacter* popup, int _currentChoose);
    void OnClickBtnCancel();
    void OnClickBtnEquip();
    void OnClickUpgrade();
    void OnClickUnlock();
    // What a closed rewarded ad pays: one more ad counted for the character (the last one unlocks it),
    // the buy sound, and a refresh of the popup.
    static void PayRewardedUnlock(const engine::Ref<PopupCharacter>& popup, int idCharacter);

    // "Characters/Data/Character/<charName>/Desc".
    static std::string DescriptionTerm(const std::string& charName);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void FetchServices();
    void ShowButtons(int inUse, int level, bool isMax);
    void ShowSkills(const std::vector<int>& skillIds);
    UiElementSkillRenderPopupChar* CreateSkillCell();
    void HideAllButtons();
    void Toast(const char* term);
    void PlayBuy();
    void RefreshPopup();
};
