/*
 * Sets up a rod shop that behaves as in the game but records its sounds, toasts and ad requests.
 * The constructor registers the services, waits for the rod database and then creates the popup
 * service; a test calls Open and reads the shop through the helpers. Those helpers go through the
 * popup pointer that Open fills in, so they cannot be used earlier.
 */
#pragma once
// Shared by the rod shop tests: the screen fixture with the real rod, game and coin services, the game's own
// rod database and the popup service with the rod shop.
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
#include "support/ScreenFixture.h"
#include "ui/RodShop/ElementUiRenderPopupRod.h"
#include "ui/RodShop/PopupRod.h"
#include "ui/RodShop/UiRenderPopupRod.h"

namespace rodshop_test {

// One 64th is exact in binary, so adding up frames brings no rounding error: 32 frames are exactly
// 0.5 s.
inline constexpr float kDt = 1.0f / 64.0f;

using testing_support::FakeSound;
using testing_support::RecordingToast;

class RodShopFixture : public testing_support::ScreenFixture {
protected:
    // The database has to be loaded before a test opens the shop, since the rows are built from
    // its records. The task is local, so it is awaited before the constructor returns.
    RodShopFixture() {
        ServiceLocator::Register<IDataRod>(dataRod);
        ServiceLocator::Register<IDataGame>(dataGame);
        ServiceLocator::Register<IDataCoin>(dataCoin);
        RegisterRecorders();
        engine::Task<bool> load = dataRod->LoadDatabaseIfNeeded();
        AwaitLoads({&load});
        manager = CreatePopupService({{TypePopup::PopupRodShop, PopupRod::CreateTemplate()}});
    }

    // Opens the shop through the popup service and lets its rows start.
    PopupRod* Open() { return popup = OpenPopup<PopupRod>(TypePopup::PopupRodShop); }

    UiRenderPopupRod& Rows() { return *popup->uiRenderPopupRod.Get(); }
    // A rod that is not on the current tab has no row, and the test is then marked as failed with
    // the rod's id.
    ElementUiRenderPopupRod& Row(int rodId) {
        ElementUiRenderPopupRod* row = Rows().RowOf(rodId);
        EXPECT_NE(row, nullptr) << "rod " << rodId;
        return *row;
    }
    // Ids in list order, without the idle rows waiting in the cache.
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
        // The letters are added in a set order, so a row in a proper state gives exactly one
        // letter. Two buttons showing at once would read as "EG", for example, and fail the
        // comparison.
        std::string shown;
        if (row.btnEquip->GetGameObject()->ActiveSelf()) shown += "E";
        if (row.btnEquiped->GetGameObject()->ActiveSelf()) shown += "Q";
        if (row.btnUnlockGold->GetGameObject()->ActiveSelf()) shown += "G";
        if (row.btnUnlockReward->GetGameObject()->ActiveSelf()) shown += "R";
        return shown;
    }
    // Held by their concrete types and shared with the service locator, so tests can change the
    // same state that the shop reads through the interfaces.
    std::shared_ptr<DataRod> dataRod = std::make_shared<DataRod>();
    std::shared_ptr<DataGame> dataGame = std::make_shared<DataGame>();
    std::shared_ptr<DataCoin> dataCoin = std::make_shared<DataCoin>();
    PopupManager* manager = nullptr;  // the popup service
    PopupRod* popup = nullptr;
};

}  // namespace rodshop_test
