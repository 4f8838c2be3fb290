#pragma once
// Shared by the rod shop tests: the real rod, game and coin services over a memory store, the game's own
// rod database and terms, recording toast and sound services, and the popup service on a popup canvas with
// the rod shop registered under its address, as the loading scene registers it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/Services/DataCoin.h"
#include "data/Services/DataGame.h"
#include "data/Services/DataRod.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Templates.h"
#include "engine/core/GameObject.h"
#include "engine/l10n/Localization.h"
#include "engine/l10n/Localize.h"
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
#include "ui/RodShop/ElementUiRenderPopupRod.h"
#include "ui/RodShop/PopupRod.h"
#include "ui/RodShop/UiRenderPopupRod.h"

namespace rodshop_test {

inline constexpr float kDt = 1.0f / 64.0f;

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

class RodShopFixture : public testing_support::WorldFixture {
protected:
    RodShopFixture() {
        ServiceLocator::ClearAll();
        EventBus::ClearAll();
        engine::Templates::Clear();
        engine::Assets::Reset();
        engine::KeyValueStore::SetCurrent(&store);
        engine::WallClock::SetCurrent(&wallClock);
        engine::Localization::Reset();
        engine::Localization::LoadDirectory(engine::Assets::ContentRoot() / "l10n");
        engine::Localization::SetCurrentLanguage("English");

        ServiceLocator::Register<IDataRod>(dataRod);
        ServiceLocator::Register<IDataGame>(dataGame);
        ServiceLocator::Register<IDataCoin>(dataCoin);
        ServiceLocator::Register<IToastService>(toast);
        ServiceLocator::Register<ISoundService>(sound);
        engine::Task<bool> load = dataRod->LoadDatabaseIfNeeded();
        for (int i = 0; i < 10 && !load.IsDone(); ++i) StepFrames(1);
        EXPECT_TRUE(load.IsDone() && load.Result());

        table = engine::Assets::LoadAssetNow<DataPopup>(DataPopup::kAddress);
        EXPECT_NE(table, nullptr);
        if (const std::string* address = table->TryGetAddress(TypePopup::PopupRodShop))
            engine::Templates::Register(*address, PopupRod::CreateTemplate());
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
    ~RodShopFixture() override {
        world_.reset();
        EventBus::ClearAll();
        ServiceLocator::ClearAll();
        engine::Templates::Clear();
        engine::Localization::Reset();
        engine::WallClock::SetCurrent(nullptr);
        engine::KeyValueStore::SetCurrent(nullptr);
    }

    // Opens the shop through the popup service and lets its rows start.
    PopupRod* Open() {
        engine::Task<engine::Ref<PopupRod>> show = manager->ShowAsync<PopupRod>(TypePopup::PopupRodShop);
        for (int i = 0; i < 10 && !show.IsDone(); ++i) StepFrames(1);
        EXPECT_TRUE(show.IsDone());
        popup = show.IsDone() ? show.Result().Get() : nullptr;
        EXPECT_NE(popup, nullptr);
        StepFrames(1);
        return popup;
    }

    UiRenderPopupRod& Rows() { return *popup->uiRenderPopupRod.Get(); }
    ElementUiRenderPopupRod& Row(int rodId) {
        ElementUiRenderPopupRod* row = Rows().RowOf(rodId);
        EXPECT_NE(row, nullptr) << "rod " << rodId;
        return *row;
    }
    std::vector<int> ListedIds() {
        std::vector<int> ids;
        for (const auto& [id, row] : Rows().elementUiRenderPopupRods) ids.push_back(id);
        return ids;
    }
    static std::vector<int> DatabaseIds(const std::vector<DataRodConfig>& records) {
        std::vector<int> ids;
        for (const DataRodConfig& record : records) ids.push_back(record.rodId);
        return ids;
    }

    // Which foot buttons a row shows: E equip, Q equipped, G gold, R reward.
    static std::string Buttons(ElementUiRenderPopupRod& row) {
        std::string shown;
        if (row.btnEquip->GetGameObject()->ActiveSelf()) shown += "E";
        if (row.btnEquiped->GetGameObject()->ActiveSelf()) shown += "Q";
        if (row.btnUnlockGold->GetGameObject()->ActiveSelf()) shown += "G";
        if (row.btnUnlockReward->GetGameObject()->ActiveSelf()) shown += "R";
        return shown;
    }
    // The text a localised component writes into the Text on its object.
    template <typename C>
    static std::string Shown(C* component) {
        return component->GetGameObject()->template GetComponent<engine::Text>()->text;
    }

    engine::MemoryStore store;
    engine::ManualWallClock wallClock;
    std::shared_ptr<DataRod> dataRod = std::make_shared<DataRod>();
    std::shared_ptr<DataGame> dataGame = std::make_shared<DataGame>();
    std::shared_ptr<DataCoin> dataCoin = std::make_shared<DataCoin>();
    std::shared_ptr<RecordingToast> toast = std::make_shared<RecordingToast>();
    std::shared_ptr<RecordingSound> sound = std::make_shared<RecordingSound>();
    std::shared_ptr<DataPopup> table;
    PopupManager* manager = nullptr;
    PopupRod* popup = nullptr;
};

}  // namespace rodshop_test
