#pragma once
// Shared by the character shop tests: the screen fixture with the real character, game and coin services,
// the game's own character database and the popup service with the character shop.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/Services/DataCharacter.h"
#include "data/Services/DataCoin.h"
#include "data/Services/DataGame.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Templates.h"
#include "engine/core/GameObject.h"
#include "engine/l10n/Localization.h"
#include "engine/l10n/Localize.h"
#include "engine/l10n/LocalizeParams.h"
#include "engine/store/MemoryStore.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "framework/EventBus/EventBus.h"
#include "framework/Popup/DataPopup.h"
#include "framework/Popup/PlainPopupTemplate.h"
#include "framework/Popup/PopupManager.h"
#include "framework/Services/ServiceLocator.h"
#include "framework/Sound/ISoundService.h"
#include "framework/Toast/IToastService.h"
#include "monetisation/Ads/AdsManager.h"
#include "support/ScreenFixture.h"
#include "ui/CharShop/PopupCharacter.h"
#include "ui/CharShop/UiElementPopupChar.h"
#include "ui/CharShop/UiElementSkillRenderPopupChar.h"
#include "ui/CharShop/UiListCharPopupChar.h"
#include "ui/CharShop/UiRenderPopupChar.h"

namespace charshop_test {

using testing_support::FakeSound;
using testing_support::RecordingToast;

class CharShopFixture : public testing_support::ScreenFixture {
protected:
    CharShopFixture() {
        ServiceLocator::Register<IDataCharacter>(dataCharacter);
        ServiceLocator::Register<IDataGame>(dataGame);
        ServiceLocator::Register<IDataCoin>(dataCoin);
        RegisterRecorders();
        Load(*dataCharacter);
        manager = CreatePopupService({{TypePopup::PopupCharShop, PopupCharacter::CreateTemplate()}});
    }

    void Load(DataCharacter& characters) {
        engine::Task<bool> load = characters.LoadDatabaseIfNeeded();
        AwaitLoads({&load});
    }

    // Opens the shop through the popup service and lets its cells start.
    PopupCharacter* Open() { return popup = OpenPopup<PopupCharacter>(TypePopup::PopupCharShop); }

    UiRenderPopupChar& Panel() { return *popup->uiRenderPopupChar.Get(); }
    UiListCharPopupChar& List() { return *popup->uiListCharPopupChar.Get(); }
    UiElementPopupChar& Cell(int id) { return *List().uiElementPopupChars.at(id).Get(); }
    // The skill cells shown, in sibling order.
    std::vector<UiElementSkillRenderPopupChar*> ShownSkills() {
        std::vector<UiElementSkillRenderPopupChar*> shown;
        engine::Transform* parent = Panel().parentElementSkill.Get();
        for (int i = 0; i < parent->ChildCount(); ++i) {
            engine::GameObject* child = parent->GetChild(i)->GetGameObject();
            if (child->ActiveSelf()) shown.push_back(child->GetComponent<UiElementSkillRenderPopupChar>());
        }
        return shown;
    }

    // Which panel buttons show: E equip, C the in-use button, U upgrade, L unlock (with its face: $ coins,
    // A ads).
    std::string Buttons() {
        UiRenderPopupChar& panel = Panel();
        std::string shown;
        if (panel.btnEquip->GetGameObject()->ActiveSelf()) shown += "E";
        if (panel.btnCancel->GetGameObject()->ActiveSelf()) shown += "C";
        if (panel.btnUpgrade->GetGameObject()->ActiveSelf()) shown += "U";
        if (panel.btnUnlock->GetGameObject()->ActiveSelf()) {
            shown += "L";
            if (panel.objCoinUnlock->ActiveSelf()) shown += "$";
            if (panel.objRewardUnlock->ActiveSelf()) shown += "A";
        }
        return shown;
    }
    std::shared_ptr<DataCharacter> dataCharacter = std::make_shared<DataCharacter>();
    std::shared_ptr<DataGame> dataGame = std::make_shared<DataGame>();
    std::shared_ptr<DataCoin> dataCoin = std::make_shared<DataCoin>();
    PopupManager* manager = nullptr;  // the popup service
    PopupCharacter* popup = nullptr;
};

}  // namespace charshop_test
