#pragma once
// Shared by the mission tests: the HUD fixture's real coin, game and fish services over a memory store,
// the game's terms and a recording sound service, plus a main camera, the HUD's coin counter with the
// coin-fly effect, a recorder of the interact-button events and helpers that place a mission giver.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/Services/DataGetCoin.h"
#include "engine/assets/Templates.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "framework/EventBus/EventBus.h"
#include "framework/EventBus/GameEvent.h"
#include "gameplay/Mission/MissionData.h"
#include "gameplay/Mission/NPCMission.h"
#include "ui/Hud/CoinUIFlyManager.h"
#include "ui/Hud/CurrencyUI.h"
#include "ui/Hud/HudFixture.h"

namespace mission_test {

using hud_test::kDt;

inline constexpr const char* kCarpAddress = "Assets/Data/Mission/Mission_CommonCarp.asset";
inline constexpr int kCommonCarp = 10;  // unit price 20
inline constexpr int kSnakehead = 12;   // unit price 28

// A caught fish lying on the ground beside the character.
class GroundFish : public engine::Component, public IFishOnGround {
public:
    int FishID() const override { return fishID; }
    void OnDestroyAfterFullOnGround() override { engine::Destroy(GetGameObject()); }
    int fishID = 0;
};

class MissionFixture : public hud_test::HudFixture {
public:
    MissionFixture() {
        engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->GetTransform()->SetPosition({0, 0, -10});
        camera = cameraObject->AddComponent<engine::Camera>();
        EventBus::AddListener<GameEvent::OnShowInteractedButton>(
            [this](const GameEvent::OnShowInteractedButton& evt) { buttonEvents.push_back(evt); });
        dataCoin->OnGetCoin.Add([this](DataGetCoin coin) { coinUpdates.push_back(coin); });
    }

    // The HUD's coin counter and the coin-fly effect that lands on it.
    void AddCoinFly() {
        currency = Place<CurrencyUI>(CurrencyUI::CreateTemplate(), {1, 1}, {-250, -90});
        flyManager = Spawn<CoinUIFlyManager>(CoinUIFlyManager::CreateTemplate());
        flyManager->moneyIcon = engine::RectTransform::Of(currency->GetTransform()->Find("MoneyIcon"));
    }

    // A mission written in code: `count` of the fish with that id, its record as the fish database
    // holds it unless `unitPrice` is given.
    std::shared_ptr<MissionData> Mission(const std::string& id, int fishId, int count, int64_t unitPrice = -1,
                                         bool useCustomReward = false, int64_t rewardCoin = 0) {
        auto data = std::make_shared<MissionData>();
        data->missionId = id;
        data->fishConfigId = fishId;
        if (const DataFishConfig* record = dataFish->GetFishConfig(fishId))
            data->mission.fishConfig = *record;
        if (unitPrice >= 0 && data->mission.fishConfig) data->mission.fishConfig->UnitPrice = unitPrice;
        data->mission.requiredCount = count;
        data->mission.useCustomReward = useCustomReward;
        data->mission.rewardCoin = rewardCoin;
        return data;
    }

    // A giver from its template for the asset at `address`, with `data` in place of the asset's when
    // given, started.
    NPCMission* Giver(const std::string& address, std::shared_ptr<MissionData> data = nullptr,
                      engine::Vector3 position = {2, -1, 0}) {
        NPCMission* giver = NPCMission::CreateTemplate(address)->Instantiate<NPCMission>();
        EXPECT_NE(giver, nullptr);
        if (!giver) return nullptr;
        giver->GetTransform()->SetPosition(position);
        if (data) giver->data = std::move(data);
        StepFrames(1, kDt);
        return giver;
    }
    NPCMission* Giver(std::shared_ptr<MissionData> data) { return Giver(kCarpAddress, std::move(data)); }

    // The object of the avatar's collider.
    engine::GameObject* Player() {
        if (!player) {
            player = engine::GameObject::Create("Player");
            player->SetTag("Player");
        }
        return player;
    }

    GroundFish* DropOnGround(int fishId) {
        auto* fish = engine::GameObject::Create("GroundFish")->AddComponent<GroundFish>();
        fish->fishID = fishId;
        dataGame->AddFishOnGround(fish);
        return fish;
    }
    int OnGround(int fishId) const {
        int count = 0;
        for (IFishOnGround* fish : dataGame->GetFishOnGround()) count += fish->FishID() == fishId ? 1 : 0;
        return count;
    }

    static std::string Bubble(const NPCMission* giver) {
        const engine::TextMesh* text = giver ? giver->bobbleContentTxt.Get() : nullptr;
        return text ? text->text : "<none>";
    }
    int SellSounds() const {
        int count = 0;
        for (AudioKey key : sound->sfx) count += key == AudioKey::Sfx_Sell ? 1 : 0;
        return count;
    }

    engine::Camera* camera = nullptr;
    CurrencyUI* currency = nullptr;
    CoinUIFlyManager* flyManager = nullptr;
    engine::GameObject* player = nullptr;
    std::vector<GameEvent::OnShowInteractedButton> buttonEvents;
    std::vector<DataGetCoin> coinUpdates;
};

}  // namespace mission_test
