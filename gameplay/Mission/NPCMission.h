#pragma once
// A mission giver on the map: its speech bubble asks for a number of fish of one kind. While the player
// stands in its trigger the HUD's interact button is offered; pressing it hands the fish over when the
// inventory holds enough (coins paid with the coin-fly effect, thanks in the bubble) or says how many are
// still missing. Leaving the trigger restores the request. The reward is fixed when it starts.
//
// The trigger beside the character calls OnTriggerEnter2D and OnTriggerExit2D with the object of the
// collider that entered or left; only an object tagged "Player" counts.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/assets/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/IContactHandler2D.h"
#include "gameplay/Fishing/INpcMissionFish.h"

namespace engine {
class GameObject;
class Localize;
class LocalizeParams;
class TextMesh;
}  // namespace engine

class IDataCoin;
class IDataFish;
class IDataGame;
class ISoundService;
class MissionData;

class NPCMission : public engine::Component, public INpcMissionFish, public engine::IContactHandler2D {
public:
    static constexpr int COIN_FX_AMOUNT = 30;  // coins of the reward's fly effect
    static constexpr const char* PLAYER_TAG = "Player";

    // The bubble's terms.
    static constexpr const char* missionTerm = "NPCMission/Mission/RequiredMission";
    static constexpr const char* missionSingleTerm = "NPCMission/Mission/RequiredMission_Single";
    static constexpr const char* claimedMissionTerm = "NPCMission/Mission/ClaimedMission";
    static constexpr const char* unfinishMissionTerm = "NPCMission/Mission/UnfinishMission";
    static constexpr const char* unfinishSingleMissionTerm = "NPCMission/Mission/UnfinishMission_Single";
    static constexpr const char* completeMissionTerm = "NPCMission/Mission/CompleteMission";

    // Design time.
    engine::Ref<engine::GameObject> bubbleDialog;  // the speech bubble; never switched by the code
    engine::Ref<engine::TextMesh> bobbleContentTxt;
    std::shared_ptr<MissionData> data;  // null when the mission asset could not be read

    // Taken from bobbleContentTxt's object when it starts, if not set.
    engine::Ref<engine::Localize> localize;
    engine::Ref<engine::LocalizeParams> paramLocalize;

    // State. The services are fetched when it starts, if not set.
    std::string fishNameTerm;  // "FishData/Data/Fish/" + FishName + "/Name"
    IDataCoin* dataCoin = nullptr;
    ISoundService* soundService = nullptr;
    IDataGame* dataGame = nullptr;
    IDataFish* dataFish = nullptr;  // finds the record of the fish the mission asset names
    int64_t reward = 0;             // the coins the mission pays

    // The mission fish's id, set when it starts (-1 before, and for a mission without a fish).
    int FishID() const { return _fishID; }
    int GetFishID() const override { return _fishID; }

    // The trigger's contacts: the object whose collider entered or left.
    void OnTriggerEnter2D(engine::GameObject* other);
    void OnTriggerExit2D(engine::GameObject* other);
    // The same, from the physics step: the object of the collider that entered or left.
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;
    // Run by the HUD's interact button.
    void OnInteract();

    void ShowMissionRequest();
    // Each sets the term, then the parameters "0", "1", "2" in argument order; a missing one is "".
    void ShowDialog(const std::string& term, const std::string& param0 = "", const std::string& param1 = "",
                    const std::string& param2 = "");
    void ShowDialogWithFishNameMiddle(const std::string& term, const std::string& param0,
                                      const std::string& fishName, const std::string& param2 = "");
    void ShowDialogWithFishNameLast(const std::string& term, const std::string& param0,
                                    const std::string& fishName);
    void ShowDialogWithFishNameLast(const std::string& term, const std::string& param0,
                                    const std::string& param1, const std::string& fishName);

    // Pays addCoin through AddCoin with the fly effect (stored at once, never below 0); the coin display
    // counts up when the first coin lands.
    void GiveReward(int64_t addCoin);
    // Asks the coin-fly effect (GameEvent::OnRewardCoinFly) for a burst from here to the HUD's coin counter.
    void ShowCoinFX();

    // Developer hook: adds `amount` of the mission's fish to the inventory.
    void TestAddMissionFish(int amount);

    // The character with its bubble, for the mission asset at `missionAddress` (NPCMissionTemplate.cpp).
    // The root carries this component and is where the trigger collider goes.
    static engine::TemplatePtr CreateTemplate(const std::string& missionAddress);

protected:
    void Start() override;

private:
    void SetParameters(const std::string& param0, const std::string& param1, const std::string& param2);
    void RefreshFishNameTerm();

    int _fishID = -1;
};
