#pragma once
// The game-state service: the one object behind IDataGame, which hands each call to the part that owns
// its keys and raises the interface's events. The parts (under Game/):
//   GameSelection     the selected character, rod and map; the rod lent for a trial (memory)
//   FishInventory     the fish inventory and the lifetime weight of the catch
//   FishOnGroundList  the fish on the ground beside the character (memory)
//   CatchCounters     the bites and the line breaks the bite roll reads
//   AdPacing          the two daily pacing counters and the stored remove-ads purchase
//   RateUsState       the rate-us prompt's dates and flags
//   SessionFlags      the run's flags (memory) and the first-time flags
//   RewardClaims      the daily reward's last day and the mission claims
// Getters read the store afresh and setters write at once, except the remove-ads entitlement
// (IsRemoveAds, set from the store once at start-up and by a purchase), the rod trial, the fishing flag
// and the fish on the ground, which live in memory for the run.
// Dates are ISO 8601 round-trip text; the two daily counters reset at midnight UTC. The inventory is
// one JSON record; a stored record that cannot be read is logged, read as empty, and copied to a
// backup key before anything overwrites it.
#include <string>
#include <vector>

#include "data/Services/Game/AdPacing.h"
#include "data/Services/Game/CatchCounters.h"
#include "data/Services/Game/FishInventory.h"
#include "data/Services/Game/FishOnGroundList.h"
#include "data/Services/Game/GameSelection.h"
#include "data/Services/Game/RateUsState.h"
#include "data/Services/Game/RewardClaims.h"
#include "data/Services/Game/SessionFlags.h"
#include "data/Services/IDataGame.h"

class DataGame : public IDataGame {
public:
    // Fight constants.
    static constexpr float MIN_ROPE = 0.7f;
    static constexpr float HESO_WORLD_ROPE = 1.2f;
    static constexpr float TIME_FISH_MOVE_TO_GROUND = 1.0f;
    static constexpr int MAX_SHOW_REWARD_ADS_SELL_FISH = AdPacing::MAX_SHOW_REWARD_ADS_SELL_FISH;

    // Stored keys that callers name; each part owns its keys.
    static constexpr const char* KEY_CHARACTER = GameSelection::KEY_CHARACTER;
    static constexpr const char* KEY_ROD = GameSelection::KEY_ROD;
    static constexpr const char* KEY_CURRENT_MAP = GameSelection::KEY_CURRENT_MAP;
    static constexpr const char* KEY_SHOW_REWARD_ADS_SELL_FISH = AdPacing::KEY_SHOW_REWARD_ADS_SELL_FISH;
    static constexpr const char* KEY_RATE_US = RateUsState::KEY_RATE_US;
    static constexpr const char* KEY_FIRST_SHOW_RATE_US = RateUsState::KEY_FIRST_SHOW_RATE_US;
    static constexpr const char* KEY_LAST_TIME_SHOW_RATE_US = RateUsState::KEY_LAST_TIME_SHOW_RATE_US;
    static constexpr const char* KEY_FIRST_SESSION_PLAY = SessionFlags::KEY_FIRST_SESSION_PLAY;

    // The live remove-ads entitlement; the ad code reads it directly.
    static inline bool IsRemoveAds = false;
    // Line breaks after which the bite roll guarantees a catchable fish.
    static inline int MaxNumberBigFish = 2;

    bool IsInitialLoadGamePlay() override { return session_.IsInitialLoadGamePlay(); }
    void SetIsInitialLoadGamePlay(bool value) override { session_.SetIsInitialLoadGamePlay(value); }
    bool GetIsFishing() override { return session_.GetIsFishing(); }
    void SetIsFishing(bool value) override { session_.SetIsFishing(value); }
    void MarkFirstSessionPlay() override { session_.MarkFirstSessionPlay(); }
    bool IsFirstSessionPlay() override { return session_.IsFirstSessionPlay(); }
    bool IsFirstDayPlay() override { return session_.IsFirstDayPlay(); }
    void MarkFirstTimeGetFish() override { session_.MarkFirstTimeGetFish(); }
    bool GetIsFirstTimeGotFish() override { return session_.GetIsFirstTimeGotFish(); }

    void RemoveFishOnGround(IFishOnGround* fishBase) override { ground_.RemoveFishOnGround(fishBase); }
    void AddFishOnGround(IFishOnGround* fishBase) override { ground_.AddFishOnGround(fishBase); }
    void OnGetAllFishOnGround() override { ground_.OnGetAllFishOnGround(); }
    void OnRemoveFishInGround(int fishID) override { ground_.OnRemoveFishInGround(fishID); }
    // Fish on the ground whose objects still exist, oldest first.
    std::vector<IFishOnGround*> GetFishOnGround() const { return ground_.GetFishOnGround(); }

    int GetTotalFishBite() override { return counters_.GetTotalFishBite(); }
    void AddTotalFishBite() override { counters_.AddTotalFishBite(); }
    int GetNumberBigFish() override { return counters_.GetNumberBigFish(); }
    void AddNumberBigFish() override { counters_.AddNumberBigFish(); }
    void ResetNumberBigFish() override { counters_.ResetNumberBigFish(); }

    int LoadCurrentCharacter() override { return selection_.LoadCurrentCharacter(); }
    void SaveCurrentCharacter(int idCharacter) override;
    int LoadCurrentRod() override { return selection_.LoadCurrentRod(); }
    void SaveCurrentRod(int idRod) override;
    int GetCurrentMap() override { return selection_.GetCurrentMap(); }
    void SetCurrentMap(int idMapSet) override { selection_.SetCurrentMap(idMapSet); }
    bool CheckHasRodTryToShowPopup() override { return selection_.CheckHasRodTryToShowPopup(); }
    int GetIdRodTryUse() override { return selection_.GetIdRodTryUse(); }
    void SetTryUseRod(int idRod) override;
    bool IsTryUseRod() override { return selection_.IsTryUseRod(); }
    void CancelTryUseRod() override;

    void MarkRemoveAds() override;
    void CheckRemoveAds() override { IsRemoveAds = pacing_.LoadRemoveAds(); }
    bool IsRemovedAds() override { return IsRemoveAds; }
    bool CanShowRewardAdsSellFish() override { return pacing_.CanShowRewardAdsSellFish(); }
    void SetShowRewardAdsSellFish() override { pacing_.SetShowRewardAdsSellFish(); }
    void ResetShowRewardAdsSellFish() override { pacing_.ResetShowRewardAdsSellFish(); }
    engine::DateTime GetTimeToResetShowRewardAdsSellFish() override {
        return pacing_.GetTimeToResetShowRewardAdsSellFish();
    }
    engine::DateTime GetTimeToResetShowPopupRemoveAds() override {
        return pacing_.GetTimeToResetShowPopupRemoveAds();
    }
    int CountShowPopupRemoveAds() override { return pacing_.CountShowPopupRemoveAds(); }
    void AddShowPopupRemoveAds() override { pacing_.AddShowPopupRemoveAds(); }
    void ResetCountShowPopupRemoveAds() override { pacing_.ResetCountShowPopupRemoveAds(); }

    void MarkRated() override { rateUs_.MarkRated(); }
    bool IsRatedUs() override { return rateUs_.IsRatedUs(); }
    void MarkLastTimeShowRateUs() override { rateUs_.MarkLastTimeShowRateUs(); }
    engine::DateTime GetLastestTimeShowRateUs() override { return rateUs_.GetLastestTimeShowRateUs(); }
    bool CanShowRateUs() override { return rateUs_.CanShowRateUs(); }
    bool HasShowPopupRate() override { return rateUs_.HasShowPopupRate(); }
    bool isFirstTimeShowRateUs() { return rateUs_.isFirstTimeShowRateUs(); }
    void MarkFistTimeShowPopupRate() { rateUs_.MarkFistTimeShowPopupRate(); }
    void SaveFirstTimeShowRate(const engine::DateTime& now) { rateUs_.SaveFirstTimeShowRate(now); }
    engine::DateTime GetFirstTimeShowRate() { return rateUs_.GetFirstTimeShowRate(); }

    void MarkLastDayClaim(DailyRewardDay day) override { claims_.MarkLastDayClaim(day); }
    DailyRewardDay GetLastDayClaim() override { return claims_.GetLastDayClaim(); }
    bool IsClaimedFromMission(const std::string& missionId) override {
        return claims_.IsClaimedFromMission(missionId);
    }
    void MarkClaimedFromMission(const std::string& missionId) override {
        claims_.MarkClaimedFromMission(missionId);
    }

    void AddCaughtFish(int fishId, TypeFish typeFish, float pounds, int64_t coin, int amount) override {
        inventory_.AddCaughtFish(fishId, typeFish, pounds, coin, amount, OnChangeFish);
    }
    bool RemoveFishAllType(TypeFish typeFish) override {
        return inventory_.RemoveFishAllType(typeFish, OnChangeFish);
    }
    bool RemoveFish(int fishId, int amount) override {
        return inventory_.RemoveFish(fishId, amount, OnChangeFish);
    }
    int GetFishCount() override { return inventory_.GetFishCount(); }
    int GetFishCount(int fishId) override { return inventory_.GetFishCount(fishId); }
    int GetFishCountByType(TypeFish typeFish) override { return inventory_.GetFishCountByType(typeFish); }
    int64_t GetTotalCoinsFish() override { return inventory_.GetTotalCoinsFish(); }
    int64_t GetTotalCoinsFish(TypeFish typeFish) override { return inventory_.GetTotalCoinsFish(typeFish); }
    int GetTotalPoundsFish() override { return inventory_.GetTotalPoundsFish(); }
    std::vector<FishEntry> GetFishesByType(TypeFish typeFish) override {
        return inventory_.GetFishesByType(typeFish);
    }
    std::vector<std::pair<TypeFish, std::vector<FishEntry>>> GetAllFishesGroupedByType() override {
        return inventory_.GetAllFishesGroupedByType();
    }
    void ClearFishInventory() override { inventory_.ClearFishInventory(); }
    FishInventoryWrapper LoadInventory() { return inventory_.LoadInventory(); }
    void SaveInventory(const FishInventoryWrapper& wrapper) { inventory_.SaveInventory(wrapper); }
    float LoadLearderBoard() { return inventory_.LoadLearderBoard(); }
    void SaveLearderBoard(float poundAdd) { inventory_.SaveLearderBoard(poundAdd); }

private:
    GameSelection selection_;
    FishInventory inventory_;
    FishOnGroundList ground_;
    CatchCounters counters_;
    AdPacing pacing_;
    RateUsState rateUs_;
    SessionFlags session_;
    RewardClaims claims_;
};
