#pragma once
// Shared by the HUD tests: the real coin, user, game, fish and rod services over a memory store, the game's
// own content and terms, recording toast and sound services, the popup service on a popup canvas with the
// free-coin popup and the rod and fish shops registered under their addresses (plain stand-ins for the
// other kinds, the character shop among them), and a HUD canvas to place the pieces on.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/Fish/DataFishConfig.h"
#include "data/Services/DataCoin.h"
#include "data/Services/DataFish.h"
#include "data/Services/DataGame.h"
#include "data/Services/DataRod.h"
#include "data/Services/DataUser.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Templates.h"
#include "engine/core/GameObject.h"
#include "engine/l10n/Localization.h"
#include "engine/platform/Application.h"
#include "engine/store/MemoryStore.h"
#include "engine/task/Task.h"
#include "engine/time/Time.h"
#include "engine/time/WallClock.h"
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
#include "support/WorldFixture.h"
#include "ui/FishShop/PopupFishShop.h"
#include "ui/Reward/RewardCoinUI.h"
#include "ui/RodShop/PopupRod.h"

namespace hud_test {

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

class HudFixture : public testing_support::WorldFixture {
public:  // the table-driven tests reach the services from plain functions
    HudFixture() {
        ServiceLocator::ClearAll();
        EventBus::ClearAll();
        engine::Templates::Clear();
        engine::Assets::Reset();
        engine::KeyValueStore::SetCurrent(&store);
        engine::WallClock::SetCurrent(&wallClock);
        engine::Application::ResetForTests();
        engine::Localization::Reset();
        engine::Localization::LoadDirectory(engine::Assets::ContentRoot() / "l10n");
        engine::Localization::SetCurrentLanguage("English");

        ServiceLocator::Register<IDataCoin>(dataCoin);
        ServiceLocator::Register<IDataUser>(dataUser);
        ServiceLocator::Register<IDataGame>(dataGame);
        ServiceLocator::Register<IDataFish>(dataFish);
        ServiceLocator::Register<IDataRod>(dataRod);
        ServiceLocator::Register<IToastService>(toast);
        ServiceLocator::Register<ISoundService>(sound);
        engine::Task<bool> fish = dataFish->LoadDatabaseIfNeeded();
        engine::Task<bool> rods = dataRod->LoadDatabaseIfNeeded();
        for (int i = 0; i < 10 && !(fish.IsDone() && rods.IsDone()); ++i) StepFrames(1);
        EXPECT_TRUE(fish.IsDone() && fish.Result());
        EXPECT_TRUE(rods.IsDone() && rods.Result());

        table = engine::Assets::LoadAssetNow<DataPopup>(DataPopup::kAddress);
        EXPECT_NE(table, nullptr);
        Register(TypePopup::PopupRewardCoin, RewardCoinUI::CreateTemplate());
        Register(TypePopup::PopupRodShop, PopupRod::CreateTemplate());
        Register(TypePopup::PopupFishShop, PopupFishShop::CreateTemplate());
        RegisterPlainPopupTemplates(*table);
        engine::Canvas* popupCanvas = engine::UiBuilder::CreateCanvas("PopupCanvas", 500);
        engine::RectTransform* root = engine::UiBuilder::CreateRect("PopupRoot", popupCanvas->GetTransform());
        root->StretchToParent();
        {
            engine::World::ConstructionScope scope(world());
            popups = popupCanvas->GetGameObject()->AddComponent<PopupManager>();
            popups->dataPopup = table;
            popups->popupRoot = root;
            popups->canvas = popupCanvas;
        }
        StepFrames(30);  // the preload
        hud = engine::UiBuilder::CreateCanvas("HudCanvas", 10);
    }
    ~HudFixture() override {
        engine::Time::SetTimeScale(1);
        world_.reset();
        EventBus::ClearAll();
        ServiceLocator::ClearAll();
        engine::Templates::Clear();
        engine::Localization::Reset();
        engine::Application::ResetForTests();
        engine::WallClock::SetCurrent(nullptr);
        engine::KeyValueStore::SetCurrent(nullptr);
    }

    // A copy of the template on the HUD canvas, placed by anchor and pivot, started.
    template <typename T>
    T* Place(const engine::TemplatePtr& tmpl, engine::Vector2 anchor = {0.5f, 0.5f},
             engine::Vector2 position = {0, 0}) {
        T* piece = tmpl->Instantiate<T>(hud->GetTransform());
        EXPECT_NE(piece, nullptr) << tmpl->Name();
        if (!piece) return nullptr;
        engine::UiBuilder::Place(engine::RectTransform::Of(piece->GetGameObject()), anchor, anchor, position);
        StepFrames(1);
        return piece;
    }

    // A copy of the template on the HUD canvas as the template lays it out (a stretched piece stays so),
    // started.
    template <typename T>
    T* Spawn(const engine::TemplatePtr& tmpl) {
        T* piece = tmpl->Instantiate<T>(hud->GetTransform());
        EXPECT_NE(piece, nullptr) << tmpl->Name();
        StepFrames(1);
        return piece;
    }

    const std::string& AddressOf(TypePopup typePopup) const { return *table->TryGetAddress(typePopup); }
    // The popup on top of the stack, or null.
    UiCanvas* TopPopup() const { return popups->Stack().empty() ? nullptr : popups->Stack().back().Get(); }

    // Adds `count` fish of this id as a catch does, at the record's weight and price.
    void Catch(int fishId, int count) {
        const DataFishConfig* record = dataFish->GetFishConfig(fishId);
        ASSERT_NE(record, nullptr);
        dataGame->AddCaughtFish(fishId, record->typeFish, record->pounds, record->UnitPrice, count);
    }

    bool HasErrors() const { return log_->Contains(engine::LogLevel::Error, ""); }
    static std::string TextOf(const engine::Ref<engine::Text>& text) { return text ? text->text : "<none>"; }

    engine::MemoryStore store;
    engine::ManualWallClock wallClock;
    std::shared_ptr<DataCoin> dataCoin = std::make_shared<DataCoin>();
    std::shared_ptr<DataUser> dataUser = std::make_shared<DataUser>();
    std::shared_ptr<DataGame> dataGame = std::make_shared<DataGame>();
    std::shared_ptr<DataFish> dataFish = std::make_shared<DataFish>();
    std::shared_ptr<DataRod> dataRod = std::make_shared<DataRod>();
    std::shared_ptr<RecordingToast> toast = std::make_shared<RecordingToast>();
    std::shared_ptr<RecordingSound> sound = std::make_shared<RecordingSound>();
    std::shared_ptr<DataPopup> table;
    PopupManager* popups = nullptr;
    engine::Canvas* hud = nullptr;

private:
    void Register(TypePopup typePopup, engine::TemplatePtr tmpl) {
        if (const std::string* address = table->TryGetAddress(typePopup))
            engine::Templates::Register(*address, std::move(tmpl));
        else
            ADD_FAILURE() << "no address for " << TypePopupName(typePopup);
    }
};

}  // namespace hud_test
