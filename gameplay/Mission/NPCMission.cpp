/*
 * Runs a mission giver from its first request to the payment. Start prepares the fish, its name
 * term and the reward, which the later dialogs and the payment reuse. Trigger contacts offer or
 * withdraw the interact button through the event bus, and a press runs OnInteract, which claims
 * through a MissionManager. All bubble messages pass through ShowDialog, which sets a term and its
 * three parameters.
 */
#include "gameplay/Mission/NPCMission.h"

#include <string>

#include "data/Services/IDataCoin.h"
#include "data/Services/IDataFish.h"
#include "data/Services/IDataGame.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/l10n/Localize.h"
#include "engine/l10n/LocalizeParams.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/TextMesh.h"
#include "framework/EventBus/EventBus.h"
#include "framework/EventBus/GameEvent.h"
#include "framework/Helpers/GameHelper.h"
#include "framework/Services/ServiceLocator.h"
#include "framework/Sound/ISoundService.h"
#include "gameplay/Mission/MissionData.h"
#include "gameplay/Mission/MissionManager.h"

// The order matters: the fish record must be in place before its name and unit price are used, and
// the request shows both the name and the reward.
void NPCMission::Start() {
    if (engine::TextMesh* text = bobbleContentTxt.Get()) {
        if (!localize) localize = text->GetComponent<engine::Localize>();
        if (!paramLocalize) paramLocalize = text->GetComponent<engine::LocalizeParams>();
    }
    if (!dataCoin) dataCoin = ServiceLocator::TryGet<IDataCoin>();
    if (!soundService) soundService = ServiceLocator::TryGet<ISoundService>();
    if (!dataGame) dataGame = ServiceLocator::TryGet<IDataGame>();
    if (!dataFish) dataFish = ServiceLocator::TryGet<IDataFish>();

    if (!data) {
        engine::Log::Error("[NPCMission] '" + GetName() + "' has no mission: it asks for nothing");
        return;
    }
    // A record already present is kept, and an id of -1 has nothing to look up. If the lookup
    // fails, the giver goes on with the name "Unknown", fish id -1 and a reward of 0 unless a
    // custom one is set.
    if (!data->mission.fishConfig && data->fishConfigId >= 0) data->ResolveFish(dataFish);
    RefreshFishNameTerm();
    reward = MissionManager::ComputeReward(*data);
    ShowMissionRequest();
    _fishID = data->mission.FishId();
}

void NPCMission::OnTriggerEnter2D(engine::GameObject* other) {
    // A giver without mission data never offers the button.
    if (!other || other->GetTag() != PLAYER_TAG || !data) return;
    EventBus::Raise(
        GameEvent::OnShowInteractedButton(true, engine::Action::Bind(this, &NPCMission::OnInteract)));
}

// Brings back the request, since a press may have left the thanks or the unfinished message in the
// bubble.
void NPCMission::OnTriggerExit2D(engine::GameObject* other) {
    if (!other || other->GetTag() != PLAYER_TAG || !data) return;
    ShowMissionRequest();
    EventBus::Raise(GameEvent::OnShowInteractedButton(false, nullptr));
}

// The physics overload only unwraps the collider's object, so the tag check stays in one place.
void NPCMission::OnTriggerEnter2D(engine::Collider2D* other) {
    if (other) OnTriggerEnter2D(other->GetGameObject());
}

void NPCMission::OnTriggerExit2D(engine::Collider2D* other) {
    if (other) OnTriggerExit2D(other->GetGameObject());
}

void NPCMission::OnInteract() {
    if (!data) {
        engine::Log::Error("[NPCMission] '" + GetName() + "' has no mission to claim");
        return;
    }
    MissionManager manager;
    const int32_t held = manager.GetCurrentFish(data->mission.FishId());
    RefreshFishNameTerm();
    const int32_t required = data->mission.requiredCount;
    // The last parameter is the count held, not the count missing: with 3 required and 1 held, the
    // bubble gets "3", the fish term and "1". A mission for a single fish has its own term without
    // parameters.
    if (held < required) {
        if (required > 1)
            ShowDialogWithFishNameMiddle(unfinishMissionTerm, std::to_string(required), fishNameTerm,
                                         std::to_string(held));
        else
            ShowDialog(unfinishSingleMissionTerm);
        return;
    }
    // The inventory can still refuse the removal; then nothing is paid and the bubble keeps its
    // text. Paying only after a successful claim ensures that coins are never given for fish still
    // held.
    if (!manager.Claim(*data)) return;
    GiveReward(reward);
    ShowDialog(completeMissionTerm, GameHelper::Format(reward));
    if (soundService) soundService->PlaySFX(AudioKey::Sfx_Sell);
    if (dataGame) dataGame->OnRemoveFishInGround(data->mission.FishId());
}

// The fish name changes place with the term. A single fish uses "0" for the reward and "1" for the
// fish; three fish use "0" for the reward, "1" for "3" and "2" for the fish.
void NPCMission::ShowMissionRequest() {
    if (!data) return;
    RefreshFishNameTerm();
    const std::string shownReward = GameHelper::Format(reward);
    if (data->mission.requiredCount < 2)
        ShowDialogWithFishNameLast(missionSingleTerm, shownReward, fishNameTerm);
    else
        ShowDialogWithFishNameLast(missionTerm, shownReward, std::to_string(data->mission.requiredCount),
                                   fishNameTerm);
}

// The term and the parameters belong to separate components, so either is still set when the other
// is absent.
void NPCMission::ShowDialog(const std::string& term, const std::string& param0, const std::string& param1,
                            const std::string& param2) {
    if (engine::Localize* text = localize.Get()) text->SetTerm(term);
    SetParameters(param0, param1, param2);
}

void NPCMission::ShowDialogWithFishNameMiddle(const std::string& term, const std::string& param0,
                                              const std::string& fishName, const std::string& param2) {
    ShowDialog(term, param0, fishName, param2);
}

void NPCMission::ShowDialogWithFishNameLast(const std::string& term, const std::string& param0,
                                            const std::string& fishName) {
    ShowDialog(term, param0, fishName);
}

void NPCMission::ShowDialogWithFishNameLast(const std::string& term, const std::string& param0,
                                            const std::string& param1, const std::string& fishName) {
    ShowDialog(term, param0, param1, fishName);
}

// All three are written each time, so a shorter message clears what a longer one left: the thanks
// fill "0" and empty "1" and "2".
void NPCMission::SetParameters(const std::string& param0, const std::string& param1,
                               const std::string& param2) {
    engine::LocalizeParams* params = paramLocalize.Get();
    if (!params) return;
    params->SetParameterValue("0", param0);
    params->SetParameterValue("1", param1);
    params->SetParameterValue("2", param2);
}

void NPCMission::GiveReward(int64_t addCoin) {
    if (!dataCoin) {
        engine::Log::Error("[NPCMission] No IDataCoin service: the reward of " + std::to_string(addCoin) +
                           " coins is not paid");
        return;
    }
    // Paid first: the counter holds the change until the first coin of the burst lands.
    dataCoin->AddCoin(addCoin, true);
    ShowCoinFX();
}

// The burst starts at the giver's world position, and its size is fixed whatever the reward.
void NPCMission::ShowCoinFX() {
    EventBus::Raise(GameEvent::OnRewardCoinFly(GetTransform()->Position(), COIN_FX_AMOUNT));
}

// Adds the fish with the type, weight and price of the resolved record, so it works only after
// Start has found one.
void NPCMission::TestAddMissionFish(int amount) {
    if (!data || !data->mission.fishConfig || !dataGame) {
        engine::Log::Warning("[NPCMission] TestAddMissionFish: no mission fish or no game-state service");
        return;
    }
    const DataFishConfig& fish = *data->mission.fishConfig;
    dataGame->AddCaughtFish(fish.idFish, fish.typeFish, fish.pounds, fish.UnitPrice, amount);
}

// Builds a localization key rather than a readable name: a fish named "Carp" gives
// "FishData/Data/Fish/Carp/Name". It is rebuilt before each message that uses it, so it follows
// the current record.
void NPCMission::RefreshFishNameTerm() {
    fishNameTerm =
        "FishData/Data/Fish/" + (data ? data->mission.FishName() : std::string("Unknown")) + "/Name";
}
