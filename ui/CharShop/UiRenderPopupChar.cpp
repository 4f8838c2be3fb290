/*
 * Shows the chosen character in the detail panel and carries out its purchases. Init reads the
 * record and the character's state into members, then draws the picture, texts, buttons and skill
 * cells from them. The click handlers act on those same members, so they depend on an earlier
 * Init. After a change they ask the popup to refresh instead of redrawing the panel themselves. A
 * rewarded unlock is paid later, through a callback that does not use the panel.
 */
#include "ui/CharShop/UiRenderPopupChar.h"

#include "data/Services/IDataCharacter.h"
#include "data/Services/IDataCoin.h"
#include "data/Services/IDataGame.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/l10n/Localization.h"
#include "engine/l10n/Localize.h"
#include "engine/l10n/LocalizeParams.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/Helpers/GameHelper.h"
#include "framework/Services/ServiceLocator.h"
#include "framework/Sound/ISoundService.h"
#include "framework/Toast/IToastService.h"
#include "monetisation/Ads/AdsManager.h"
#include "ui/CharShop/PopupCharacter.h"
#include "ui/CharShop/UiElementPopupChar.h"
#include "ui/CharShop/UiElementSkillRenderPopupChar.h"
#include "ui/Common/ShopPurchase.h"

namespace {

// The helpers here skip a reference that yields no object, so a panel with a part left unassigned
// still shows the rest.
void SetShown(const engine::Ref<engine::Button>& button, bool shown) {
    if (engine::Button* target = button.Get()) target->GetGameObject()->SetActive(shown);
}

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* target = object.Get()) target->SetActive(shown);
}

void SetParameter(const engine::Ref<engine::LocalizeParams>& text, const char* name, std::string value) {
    if (engine::LocalizeParams* params = text.Get()) params->SetParameterValue(name, std::move(value), false);
}

// The picture at its native size times `scale`.
void ShowPicture(const engine::Ref<engine::Image>& image, const engine::Sprite* sprite, float scale) {
    engine::Image* target = image.Get();
    if (!target) return;
    target->sprite = sprite;
    // Going back to the native size first keeps the scale from building up over refreshes. At
    // scale 0.5 a 200-pixel picture is 100 after each call; without the reset the second call
    // would give 50. The sprite has to be set before this, as the native size comes from it.
    target->SetNativeSize();
    if (engine::RectTransform* rect = target->GetRectTransform())
        rect->SetSizeDelta(rect->SizeDelta() * scale);
}

}  // namespace

std::string UiRenderPopupChar::DescriptionTerm(const std::string& charName) {
    return "Characters/Data/Character/" + charName + "/Desc";
}

void UiRenderPopupChar::Start() {
    if (engine::Button* button = btnCancel.Get())
        button->onClick.AddListener(engine::Action::Bind(this, &UiRenderPopupChar::OnClickBtnCancel));
    if (engine::Button* button = btnEquip.Get())
        button->onClick.AddListener(engine::Action::Bind(this, &UiRenderPopupChar::OnClickBtnEquip));
    if (engine::Button* button = btnUpgrade.Get())
        button->onClick.AddListener(engine::Action::Bind(this, &UiRenderPopupChar::OnClickUpgrade));
    if (engine::Button* button = btnUnlock.Get())
        button->onClick.AddListener(engine::Action::Bind(this, &UiRenderPopupChar::OnClickUnlock));
    soundService = ServiceLocator::TryGet<ISoundService>();
}

// Each listener is removed with a newly bound action, so the object and method have to be the same
// pair as in Start. A listener added there needs its counterpart here.
void UiRenderPopupChar::OnDestroy() {
    if (engine::Button* button = btnCancel.Get())
        button->onClick.RemoveListener(engine::Action::Bind(this, &UiRenderPopupChar::OnClickBtnCancel));
    if (engine::Button* button = btnEquip.Get())
        button->onClick.RemoveListener(engine::Action::Bind(this, &UiRenderPopupChar::OnClickBtnEquip));
    if (engine::Button* button = btnUpgrade.Get())
        button->onClick.RemoveListener(engine::Action::Bind(this, &UiRenderPopupChar::OnClickUpgrade));
    if (engine::Button* button = btnUnlock.Get())
        button->onClick.RemoveListener(engine::Action::Bind(this, &UiRenderPopupChar::OnClickUnlock));
}

void UiRenderPopupChar::FetchServices() {
    if (!dataGame) dataGame = ServiceLocator::TryGet<IDataGame>();
    if (!dataCharacter) dataCharacter = ServiceLocator::TryGet<IDataCharacter>();
    if (!dataCoin) dataCoin = ServiceLocator::TryGet<IDataCoin>();
    toastService = ServiceLocator::TryGet<IToastService>();
    soundService = ServiceLocator::TryGet<ISoundService>();
}

// Safe to repeat for any character: the fields that the click handlers read are reset before the
// first early return, and the rest follows from the record.
void UiRenderPopupChar::Init(PopupCharacter* popup, int _currentChoose) {
    popupCharacter = popup;
    currentChoose = _currentChoose;
    // The panel must not keep the last character's state when this one cannot be read.
    dataObtain = {};
    hasUnlock = false;
    goldToUpgrade = 0;
    FetchServices();
    const DataCharacterConfig* record =
        dataCharacter ? dataCharacter->GetCharacterConfig(currentChoose) : nullptr;
    // A missing character service also leaves the record null, so this one test covers both. With
    // the buttons hidden and no skills shown, the panel offers nothing to press.
    if (!dataGame || !record) {
        engine::Log::Error(
            "[UiRenderPopupChar] Character " + std::to_string(currentChoose) +
            (record ? ": no IDataGame service" : ": no character record or no IDataCharacter service"));
        HideAllButtons();
        ShowSkills({});
        return;
    }

    // Calling front() on an empty vector is undefined, hence the check; dataObtain then keeps the
    // default value assigned above. Further entries in the list are not used by this panel.
    if (record->DataObtains.empty())
        engine::Log::Error("[UiRenderPopupChar] Character " + std::to_string(currentChoose) +
                           " has no obtain entry: it cannot be unlocked here");
    else
        dataObtain = record->DataObtains.front();
    const int inUse = dataGame->LoadCurrentCharacter();
    const int level = dataCharacter->GetCurrentLevel(currentChoose);
    const bool isMax = dataCharacter->IsMaxLevel(currentChoose);
    hasUnlock = dataCharacter->GetHasUnlock(currentChoose);

    const engine::Sprite* picture = record->Icon.empty() ? nullptr : engine::Sprites::Get(record->Icon);
    // Both images get the same sprite and scale, so the locked version covers the normal one
    // exactly.
    ShowPicture(imgIcon, picture, deltaSize);
    ShowPicture(imgIconLock, picture, deltaSize);

    if (engine::Localize* name = textName.Get())
        name->SetTerm(UiElementPopupChar::NameTerm(record->charName));
    if (engine::Localize* description = textDescription.Get())
        description->SetTerm(DescriptionTerm(record->charName));
    SetParameter(textTraction, ShopPurchase::kTractionParameter,
                 std::to_string(dataCharacter->GetCurrentTraction(currentChoose)));
    SetParameter(textCritical, ShopPurchase::kCriticalParameter,
                 ShopPurchase::FloatText(dataCharacter->GetCurrentCriticalChanceCharDMG(currentChoose)));
    SetShown(objLock, !hasUnlock);
    // ShowButtons reads hasUnlock and dataObtain from the members, so both must be set by now.
    ShowButtons(inUse, level, isMax);

    std::vector<int> skillIds;
    for (const DataSkillCharacterConfig& skill : record->dataSkillCharacterConfigs)
        skillIds.push_back(skill.skillId);
    ShowSkills(skillIds);
}

// Puts the panel into one of two states, owned or locked, and sets all four buttons in each,
// because the previous character may have left any of them on.
void UiRenderPopupChar::ShowButtons(int inUse, int level, bool isMax) {
    if (hasUnlock) {
        SetShown(btnUnlock, false);
        SetParameter(textLevel, kLevelParameter, std::to_string(level));
        // Equip and the in-use button exclude each other. With character 2 chosen, inUse 0 shows
        // Equip and inUse 2 shows the in-use button.
        SetShown(btnEquip, currentChoose != inUse);
        SetShown(btnCancel, currentChoose == inUse);
        SetShown(btnUpgrade, !isMax);
        if (!isMax) {
            // The price is kept as well as shown, so a press on Upgrade charges the amount on the
            // button. At the top level it stays at the 0 set by Init.
            goldToUpgrade = dataCharacter->GetCoinUpgrade(currentChoose);
            if (engine::Text* price = textGoldUpgrade.Get()) price->text = GameHelper::Format(goldToUpgrade);
        }
        return;
    }
    SetShown(btnEquip, false);
    SetShown(btnUpgrade, false);
    SetShown(btnCancel, false);
    SetShown(btnUnlock, true);
    // A locked character reads as level 0, whatever level the data service returned for it.
    SetParameter(textLevel, kLevelParameter, "0");
    // Every kind other than Reward gets the coin face, matching the branch that OnClickUnlock
    // takes.
    const bool byReward = dataObtain.typeObtain == TypeObtain::Reward;
    SetShown(objRewardUnlock, byReward);
    SetShown(objCoinUnlock, !byReward);
    if (byReward) {
        // The text is the current count over the required one, such as "2/5".
        SetParameter(textRewardUnlock, ShopPurchase::kRewardParameter,
                     std::to_string(dataCharacter->GetCurrentReward(currentChoose)) + "/" +
                         std::to_string(dataCharacter->GetMaxReward(currentChoose)));
    } else if (engine::Text* price = textGoldUnlock.Get()) {
        price->text = GameHelper::Format(dataObtain.numberObtain);
    }
}

void UiRenderPopupChar::HideAllButtons() {
    // The list holds addresses, so the loop works on the members themselves and copies no
    // references.
    for (const auto* button : {&btnCancel, &btnEquip, &btnUpgrade, &btnUnlock}) SetShown(*button, false);
}

// Reuses the cells of earlier characters. All are hidden first, then cell i is shown again for
// skill i, and new ones are made only past the end of the cache. With 4 cached cells, 3 skills
// leave the last one hidden and 5 skills add one. An empty list just hides them all.
void UiRenderPopupChar::ShowSkills(const std::vector<int>& skillIds) {
    for (const auto& ref : cache) {
        if (UiElementSkillRenderPopupChar* cell = ref.Get()) cell->GetGameObject()->SetActive(false);
    }
    for (size_t i = 0; i < skillIds.size(); ++i) {
        UiElementSkillRenderPopupChar* cell = nullptr;
        if (i < cache.size()) {
            cell = cache[i].Get();
            if (cell) cell->GetGameObject()->SetActive(true);
        } else {
            cell = CreateSkillCell();
            // The template that failed for this skill would fail for the next ones too, so the
            // loop ends here and logs the error once.
            if (!cell) return;
            cache.emplace_back(cell);
        }
        // A cached entry that no longer yields a cell keeps its slot, and its skill is passed
        // over, so the other indices do not shift.
        if (!cell) continue;
        cell->Init(currentChoose, skillIds[i]);
        // Moving each cell to the end in turn leaves the shown cells in the order of skillIds,
        // after the hidden ones.
        cell->GetTransform()->SetAsLastSibling();
    }
}

UiElementSkillRenderPopupChar* UiRenderPopupChar::CreateSkillCell() {
    if (!prefabElementSkill) {
        engine::Log::Error("[UiRenderPopupChar] No skill cell template: the skills stay hidden");
        return nullptr;
    }
    engine::Transform* where = parentElementSkill.Get() ? parentElementSkill.Get() : GetTransform();
    engine::GameObject* copy = prefabElementSkill->Instantiate(where);
    UiElementSkillRenderPopupChar* cell =
        copy ? copy->GetComponent<UiElementSkillRenderPopupChar>() : nullptr;
    if (!cell) {
        engine::Log::Error("[UiRenderPopupChar] The skill cell template '" + prefabElementSkill->Name() +
                           "' has no UiElementSkillRenderPopupChar: the skills stay incomplete");
        // Without the component the copy cannot be filled or cached, so it is destroyed; the
        // caller gets null.
        if (copy) engine::Destroy(copy);
    }
    return cell;
}

// Pressing the in-use button only shows a message; the character stays in use.
void UiRenderPopupChar::OnClickBtnCancel() {
    Toast(ShopPurchase::kToastEquipped);
}

void UiRenderPopupChar::OnClickBtnEquip() {
    FetchServices();
    if (!dataGame) {
        engine::Log::Error("[UiRenderPopupChar] No IDataGame service: character " +
                           std::to_string(currentChoose) + " is not put in use");
        return;
    }
    dataGame->SaveCurrentCharacter(currentChoose);
    RefreshPopup();
}

void UiRenderPopupChar::OnClickUpgrade() {
    FetchServices();
    if (!dataCoin || !dataCharacter) {
        engine::Log::Error("[UiRenderPopupChar] Character " + std::to_string(currentChoose) +
                           ": no IDataCoin or IDataCharacter service; no level is bought");
        return;
    }
    // The button is hidden in these states; a press that still arrives must not take coins for nothing.
    if (!hasUnlock || dataCharacter->IsMaxLevel(currentChoose)) {
        engine::Log::Warning("[UiRenderPopupChar] Character " + std::to_string(currentChoose) +
                             (hasUnlock ? " is at the top level" : " is locked") + "; no level is bought");
        return;
    }
    // Taking coins means adding the negated price, so a price of -50 would pass the balance check
    // and then add 50 coins.
    if (goldToUpgrade < 0) {
        engine::Log::Error("[UiRenderPopupChar] Character " + std::to_string(currentChoose) +
                           " has a negative level price " + std::to_string(goldToUpgrade) +
                           "; no level is bought");
        return;
    }
    // A balance equal to the price is enough: at a price of 300, 299 coins bring the message and
    // 300 buy the level.
    if (dataCoin->LoadCoin() < goldToUpgrade) {
        Toast(ShopPurchase::kToastNotEnoughCoin);
        return;
    }
    // From here nothing returns early, so the payment and the new level always go together. The
    // refresh comes last, when both new values can be read.
    dataCoin->AddCoin(-goldToUpgrade, false);
    dataCharacter->UpgradeCurrentLevel(currentChoose);
    PlayBuy();
    RefreshPopup();
}

void UiRenderPopupChar::OnClickUnlock() {
    if (dataObtain.typeObtain == TypeObtain::Reward) {
        // The ad pays the character shown when it was asked for, whatever the panel shows when it closes.
        engine::Action onReward = [popup = popupCharacter, idCharacter = currentChoose] {
            PayRewardedUnlock(popup, idCharacter);
        };
        // Nothing is unlocked or counted yet at this point; that is left to the callback.
        AdsManager::Instance()->ShowReward(std::move(onReward), kRewardPlacement);
        return;
    }
    FetchServices();
    if (!dataCoin || !dataCharacter) {
        engine::Log::Error("[UiRenderPopupChar] Character " + std::to_string(currentChoose) +
                           ": no IDataCoin or IDataCharacter service; nothing is bought");
        return;
    }
    // A false result ends the purchase before the unlock below, so the character is opened only
    // after the coins were taken.
    if (!ShopPurchase::TakeCoins(*dataCoin, dataObtain.numberObtain,
                                 "[UiRenderPopupChar] Character " + std::to_string(currentChoose),
                                 [this] { Toast(ShopPurchase::kToastNotEnoughCoin); }))
        return;
    dataCharacter->SetHasUnlock(currentChoose);
    PlayBuy();
    RefreshPopup();
}

// Static, because the ad's callback may arrive when the panel no longer exists; all it needs comes
// in as arguments.
void UiRenderPopupChar::PayRewardedUnlock(const engine::Ref<PopupCharacter>& popup, int idCharacter) {
    ShopPurchase::PayRewardedUnlock<IDataCharacter>("[UiRenderPopupChar]", "character", idCharacter, popup);
}

void UiRenderPopupChar::Toast(const char* term) {
    // The service returned by the helper replaces the stored pointer, so one from an earlier scene
    // is not kept.
    toastService = ShopPurchase::Toast("[UiRenderPopupChar]", term, ShopPurchase::kToastSeconds);
}

void UiRenderPopupChar::PlayBuy() {
    soundService = ShopPurchase::PlayBuy();
}

void UiRenderPopupChar::RefreshPopup() {
    // Does nothing when the popup is gone; what was bought or saved before the call stays as it
    // is.
    if (PopupCharacter* popup = popupCharacter.Get()) popup->Init();
}
