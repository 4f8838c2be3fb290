#pragma once
// Shared by the HUD tests: the screen fixture with the real coin, user, game, fish and rod services, the
// game's own content, the popup service with the free-coin popup and the rod and fish shops (plain
// stand-ins for the other kinds, the character shop among them), and a HUD canvas to place the pieces on.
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
#include "support/ScreenFixture.h"
#include "ui/FishShop/PopupFishShop.h"
#include "ui/Reward/RewardCoinUI.h"
#include "ui/RodShop/PopupRod.h"

namespace hud_test {

inline constexpr float kDt = 1.0f / 64.0f;

using testing_support::FakeSound;
using testing_support::RecordingToast;

class HudFixture : public testing_support::ScreenFixture {
public:  // the table-driven tests reach the services from plain functions
    HudFixture() {
        ServiceLocator::Register<IDataCoin>(dataCoin);
        ServiceLocator::Register<IDataUser>(dataUser);
        ServiceLocator::Register<IDataGame>(dataGame);
        ServiceLocator::Register<IDataFish>(dataFish);
        ServiceLocator::Register<IDataRod>(dataRod);
        RegisterRecorders();
        engine::Task<bool> fish = dataFish->LoadDatabaseIfNeeded();
        engine::Task<bool> rods = dataRod->LoadDatabaseIfNeeded();
        AwaitLoads({&fish, &rods});
        CreatePopupService({{TypePopup::PopupRewardCoin, RewardCoinUI::CreateTemplate()},
                            {TypePopup::PopupRodShop, PopupRod::CreateTemplate()},
                            {TypePopup::PopupFishShop, PopupFishShop::CreateTemplate()}});
        hud = engine::UiBuilder::CreateCanvas("HudCanvas", 10);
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

    std::shared_ptr<DataCoin> dataCoin = std::make_shared<DataCoin>();
    std::shared_ptr<DataUser> dataUser = std::make_shared<DataUser>();
    std::shared_ptr<DataGame> dataGame = std::make_shared<DataGame>();
    std::shared_ptr<DataFish> dataFish = std::make_shared<DataFish>();
    std::shared_ptr<DataRod> dataRod = std::make_shared<DataRod>();
    engine::Canvas* hud = nullptr;
};

}  // namespace hud_test
