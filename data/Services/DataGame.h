#pragma once
// The game-state service. Getters read the store afresh and setters write at once, except the
// remove-ads entitlement (IsRemoveAds, set from the store once at start-up and by a purchase), the rod
// trial, the fishing flag and the fish on the ground, which live in memory for the run.
// Dates are ISO 8601 round-trip text; the two daily counters reset at midnight UTC. The inventory is
// one JSON record; a stored record that cannot be read is logged, read as empty, and copied to a
// backup key before anything overwrites it.
#include <optional>
#include <string>
#include <vector>

#include "data/Services/DataService.h"
#include "data/Services/FishInventoryWrapper.h"
#include "data/Services/IDataGame.h"
#include "engine/core/Object.h"

class DataGame : public DataService, public IDataGame {
public:
    // Fight constants.
    static constexpr float MIN_ROPE = 0.7f;
    static constexpr float HESO_WORLD_ROPE = 1.2f;
    static constexpr float TIME_FISH_MOVE_TO_GROUND = 1.0f;
    static constexpr int MAX_SHOW_REWARD_ADS_SELL_FISH = 5;
    static constexpr int MAX_FISH_ON_GROUND = 5;
    static constexpr const char* MISSION_CLAIM_PREFIX = "MISSION_CLAIMED_";

    static constexpr const char* KEY_CHARACTER = "KEY_CHARACTER";
    static constexpr const char* KEY_ROD = "KEY_ROD";
    static constexpr const char* KEY_CURRENT_MAP = "Current_Map";
    static constexpr const char* KEY_NUMBER_BIG_FISH = "Number_Big_Fish";
    static constexpr const char* KEY_TOTAL_FISH_BITE = "TOTAL_FISH_BITE";
    static constexpr const char* KEY_FISH_INVENTORY = "KEY_FISH_INVENTORY";
    static constexpr const char* KEY_TOTAL_POUNDS = "LEADERBOARD_TOTAL_POUNDS";
    static constexpr const char* KEY_SHOW_REWARD_ADS_SELL_FISH = "KEY_SHOW_REWARD_ADS_SELL_FISH";
    static constexpr const char* KEY_TIME_SHOW_REWARD_ADS_SELL_FISH = "KEY_TIME_SHOW_REWARD_ADS_SELL_FISH";
    static constexpr const char* KEY_COUNT_SHOW_POPUP_REMOVE_ADS = "KEY_COUNT_SHOW_POPUP_REMOVE_ADS";
    static constexpr const char* KEY_TIME_SHOW_POPUP_REMOVE_ADS = "KEY_TIME_SHOW_POPUP_REMOVE_ADS";
    static constexpr const char* KEY_REMOVE_ADS = "RemoveAds";
    static constexpr const char* KEY_RATE_US = "RateUs";
    static constexpr const char* KEY_FIRST_SHOW_RATE_US = "FirstShowRateUs";
    static constexpr const char* KEY_LAST_TIME_SHOW_RATE_US = "KEY_LAST_TIME_SHOW_RATE_US";
    static constexpr const char* KEY_FIRST_LAST_TIME_SHOW_RATE_US = "KEY_FIRST_LAST_TIME_SHOW_RATE_US";
    static constexpr const char* KEY_FIRST_TIME_GOT_FISH = "FirstTimeGotFish";
    static constexpr const char* KEY_FIRST_SESSION_PLAY = "FirstSessionPlay";
    static constexpr const char* KEY_FIRST_DAY_PLAY = "FirstDayPlay";
    static constexpr const char* KEY_LAST_DAY_CLAIM = "LastDayClaim";

    // The live remove-ads entitlement; the ad code reads it directly.
    static inline bool IsRemoveAds = false;
    // Line breaks after which the bite roll guarantees a catchable fish.
    static inline int MaxNumberBigFish = 2;

    bool IsInitialLoadGamePlay() override { return isInitialLoadGamePlay_; }
    void SetIsInitialLoadGamePlay(bool value) override { isInitialLoadGamePlay_ = value; }

    void RemoveFishOnGround(IFishOnGround* fishBase) override;
    void AddFishOnGround(IFishOnGround* fishBase) override;
    void OnGetAllFishOnGround() override;
    void OnRemoveFishInGround(int fishID) override;
    // Fish on the ground whose objects still exist, oldest first.
    std::vector<IFishOnGround*> GetFishOnGround() const;

    int GetTotalFishBite() override;
    void AddTotalFishBite() override;
    int LoadCurrentCharacter() override;
    void SaveCurrentCharacter(int idCharacter) override;
    int LoadCurrentRod() override;
    void SaveCurrentRod(int idRod) override;
    void MarkRemoveAds() override;
    void CheckRemoveAds() override;
    bool IsRemovedAds() override { return IsRemoveAds; }
    void MarkRated() override;
    bool IsRatedUs() override;
    void MarkLastTimeShowRateUs() override;
    engine::DateTime GetLastestTimeShowRateUs() override;
    bool CanShowRateUs() override;
    void MarkFirstSessionPlay() override;
    bool IsFirstSessionPlay() override;
    bool IsFirstDayPlay() override;

    void AddCaughtFish(int fishId, TypeFish typeFish, float pounds, int64_t coin, int amount) override;
    bool RemoveFishAllType(TypeFish typeFish) override;
    bool RemoveFish(int fishId, int amount) override;
    int GetFishCount() override;
    int GetFishCount(int fishId) override;
    int GetFishCountByType(TypeFish typeFish) override;
    int64_t GetTotalCoinsFish() override;
    int64_t GetTotalCoinsFish(TypeFish typeFish) override;
    int GetTotalPoundsFish() override;
    std::vector<FishEntry> GetFishesByType(TypeFish typeFish) override;
    std::vector<std::pair<TypeFish, std::vector<FishEntry>>> GetAllFishesGroupedByType() override;
    void ClearFishInventory() override;

    int GetCurrentMap() override;
    void SetCurrentMap(int idMapSet) override;

    bool CanShowRewardAdsSellFish() override;
    void SetShowRewardAdsSellFish() override;
    void ResetShowRewardAdsSellFish() override;
    engine::DateTime GetTimeToResetShowRewardAdsSellFish() override;
    int GetNumberBigFish() override;
    void AddNumberBigFish() override;
    void ResetNumberBigFish() override;
    bool CheckHasRodTryToShowPopup() override;
    int GetIdRodTryUse() override;
    void SetTryUseRod(int idRod) override;
    bool IsTryUseRod() override { return isTryUseRod; }
    void CancelTryUseRod() override;
    bool GetIsFishing() override { return isFishing; }
    void SetIsFishing(bool value) override { isFishing = value; }
    engine::DateTime GetTimeToResetShowPopupRemoveAds() override;
    int CountShowPopupRemoveAds() override;
    void AddShowPopupRemoveAds() override;
    void ResetCountShowPopupRemoveAds() override;
    bool HasShowPopupRate() override { return hasShowPopupRate; }
    void MarkFirstTimeGetFish() override;
    bool GetIsFirstTimeGotFish() override;
    void MarkLastDayClaim(DailyRewardDay day) override;
    DailyRewardDay GetLastDayClaim() override;
    bool IsClaimedFromMission(const std::string& missionId) override;
    void MarkClaimedFromMission(const std::string& missionId) override;

    bool isFirstTimeShowRateUs();
    void MarkFistTimeShowPopupRate();
    void SaveFirstTimeShowRate(const engine::DateTime& now);
    engine::DateTime GetFirstTimeShowRate();

    FishInventoryWrapper LoadInventory();
    void SaveInventory(const FishInventoryWrapper& wrapper);
    float LoadLearderBoard();
    void SaveLearderBoard(float poundAdd);

private:
    // LoadDataInt: an unreadable value is logged and reads as defaultValue.
    int LoadInt(const std::string& key, int defaultValue);
    // Whether the value under key, which must exist, is a text; logged when it is not.
    bool HoldsText(const std::string& key);
    // The date under key, or nullopt when absent or unreadable (logged).
    std::optional<engine::DateTime> LoadDate(const std::string& key);
    void SaveDateUtc(const std::string& key, const engine::DateTime& value);
    engine::DateTime GetTimeToReset(const std::string& timeKey);
    void ResetDailyCount(const std::string& countKey, const std::string& timeKey);
    void AddToCount(const std::string& key);
    // The ids from the current rod on that are still locked, in id order.
    std::vector<int> LockedRodsFromCurrent(int current, int total);

    struct GroundFish {
        engine::ObjectId id;  // the fish component, resolved afresh at each use
        int fishId = 0;
    };
    IFishOnGround* Resolve(const GroundFish& fish) const;
    void PruneGround();

    bool isInitialLoadGamePlay_ = false;
    bool isFishing = false;
    bool isTryUseRod = false;
    int currentIdRodTryUse = 0;
    bool hasShowPopupRate = false;
    std::vector<GroundFish> fishOnGround_;
};
