#pragma once
// Shared by the character shop tests: the real character, game and coin services over a memory store, the
// game's own character database and terms, recording toast and sound services, and the popup service on a
// popup canvas with the character shop registered under its address, as the loading scene registers it.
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
#include "support/WorldFixture.h"
#include "ui/CharShop/PopupCharacter.h"
#include "ui/CharShop/UiElementPopupChar.h"
#include "ui/CharShop/UiElementSkillRenderPopupChar.h"
#include "ui/CharShop/UiListCharPopupChar.h"
#include "ui/CharShop/UiRenderPopupChar.h"

namespace charshop_test {

class RecordingSound : public ISoundService {
public:
    std::vector<AudioKey> sfx;
    void PlayMusic(AudioKey, bool, engine::Action) override {}
    void StopMusic() override {}
    void SetMusicMute(bool) override {}
    void SetMusicVolume(float) override {}
    bool IsMusicMuted() const override { return false; }
    void PlaySFX(AudioKey key, bool, float) override { sfx.push_back(key); }
    void StopSFX(AudioKey) override {}
    void SetSfxMute(bool) override {}
    void SetSfxVolume(float) override {}
    bool IsSfxMuted() const override { return false; }
};

class RecordingToast : public IToastService {
public:
    std::vector<std::pair<std::string, float>> shown;
    void Show(const std::string& message, float duration) override { shown.emplace_back(message, duration); }
};

class CharShopFixture : public testing_support::WorldFixture {
protected:
    CharShopFixture() {
        ServiceLocator::ClearAll();
        EventBus::ClearAll();
        engine::Templates::Clear();
        engine::Assets::Reset();
        engine::KeyValueStore::SetCurrent(&store);
        engine::WallClock::SetCurrent(&wallClock);
        engine::Localization::Reset();
        engine::Localization::LoadDirectory(engine::Assets::ContentRoot() / "l10n");
        engine::Localization::SetCurrentLanguage("English");
        AdsManager::Instance()->interRequests.clear();
        AdsManager::Instance()->rewardRequests.clear();

        ServiceLocator::Register<IDataCharacter>(dataCharacter);
        ServiceLocator::Register<IDataGame>(dataGame);
        ServiceLocator::Register<IDataCoin>(dataCoin);
        ServiceLocator::Register<IToastService>(toast);
        ServiceLocator::Register<ISoundService>(sound);
        Load(*dataCharacter);

        table = engine::Assets::LoadAssetNow<DataPopup>(DataPopup::kAddress);
        EXPECT_NE(table, nullptr);
        if (const std::string* address = table->TryGetAddress(TypePopup::PopupCharShop))
            engine::Templates::Register(*address, PopupCharacter::CreateTemplate());
        RegisterPlainPopupTemplates(*table);
        engine::Canvas* canvas = engine::UiBuilder::CreateCanvas("PopupCanvas", 500);
        engine::RectTransform* root = engine::UiBuilder::CreateRect("PopupRoot", canvas->GetTransform());
        root->StretchToParent();
        {
            engine::World::ConstructionScope scope(world());
            manager = canvas->GetGameObject()->AddComponent<PopupManager>();
            manager->dataPopup = table;
            manager->popupRoot = root;
            manager->canvas = canvas;
        }
        StepFrames(30);  // the preload
    }
    ~CharShopFixture() override {
        world_.reset();
        EventBus::ClearAll();
        ServiceLocator::ClearAll();
        engine::Templates::Clear();
        engine::Localization::Reset();
        engine::WallClock::SetCurrent(nullptr);
        engine::KeyValueStore::SetCurrent(nullptr);
    }

    void Load(DataCharacter& characters) {
        engine::Task<bool> load = characters.LoadDatabaseIfNeeded();
        for (int i = 0; i < 10 && !load.IsDone(); ++i) StepFrames(1);
        EXPECT_TRUE(load.IsDone() && load.Result());
    }

    // Opens the shop through the popup service and lets its cells start.
    PopupCharacter* Open() {
        engine::Task<engine::Ref<PopupCharacter>> show =
            manager->ShowAsync<PopupCharacter>(TypePopup::PopupCharShop);
        for (int i = 0; i < 10 && !show.IsDone(); ++i) StepFrames(1);
        EXPECT_TRUE(show.IsDone());
        popup = show.IsDone() ? show.Result().Get() : nullptr;
        EXPECT_NE(popup, nullptr);
        StepFrames(1);
        return popup;
    }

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
    // The text a localised component writes into the Text on its object.
    template <typename C>
    static std::string Shown(C* component) {
        return component->GetGameObject()->template GetComponent<engine::Text>()->text;
    }

    engine::MemoryStore store;
    engine::ManualWallClock wallClock;
    std::shared_ptr<DataCharacter> dataCharacter = std::make_shared<DataCharacter>();
    std::shared_ptr<DataGame> dataGame = std::make_shared<DataGame>();
    std::shared_ptr<DataCoin> dataCoin = std::make_shared<DataCoin>();
    std::shared_ptr<RecordingToast> toast = std::make_shared<RecordingToast>();
    std::shared_ptr<RecordingSound> sound = std::make_shared<RecordingSound>();
    std::shared_ptr<DataPopup> table;
    PopupManager* manager = nullptr;
    PopupCharacter* popup = nullptr;
};

}  // namespace charshop_test
