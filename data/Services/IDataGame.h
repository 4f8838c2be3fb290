#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "data/Fish/TypeFish.h"
#include "data/Services/DailyRewardDay.h"
#include "data/Services/DataEvent.h"
#include "data/Services/FishEntry.h"
#include "data/Services/IFishOnGround.h"
#include "engine/time/DateTime.h"

// The game state: selected character, rod and map, the rod trial, the fish inventory and the fish on
// the ground, the pacing counters, the remove-ads and rate-us state, first-time flags and mission claims.
class IDataGame {
public:
    virtual ~IDataGame() = default;

    DataEvent<int, int> OnChangeFish;  // fish id, amount added or removed
    DataEvent<> OnChangeCharacter;
    DataEvent<> OnChangeRod;  // also at the start and end of a rod trial

    virtual bool IsInitialLoadGamePlay() = 0;
    virtual void SetIsInitialLoadGamePlay(bool value) = 0;

    // Fish on the ground beside the character (memory only; the last five).
    virtual void RemoveFishOnGround(IFishOnGround* fishBase) = 0;
    virtual void AddFishOnGround(IFishOnGround* fishBase) = 0;
    virtual void OnGetAllFishOnGround() = 0;

    virtual int GetTotalFishBite() = 0;
    virtual void AddTotalFishBite() = 0;
    virtual int LoadCurrentCharacter() = 0;
    virtual void SaveCurrentCharacter(int idCharacter) = 0;
    // The lent rod while a trial runs, else the equipped rod.
    virtual int LoadCurrentRod() = 0;
    virtual void SaveCurrentRod(int idRod) = 0;
    virtual void MarkRemoveAds() = 0;
    virtual void CheckRemoveAds() = 0;
    virtual bool IsRemovedAds() = 0;
    virtual void MarkRated() = 0;
    virtual bool IsRatedUs() = 0;
    virtual void MarkLastTimeShowRateUs() = 0;
    virtual engine::DateTime GetLastestTimeShowRateUs() = 0;
    virtual bool CanShowRateUs() = 0;
    virtual void MarkFirstSessionPlay() = 0;
    virtual bool IsFirstSessionPlay() = 0;
    virtual bool IsFirstDayPlay() = 0;

    // The fish inventory.
    virtual void AddCaughtFish(int fishId, TypeFish typeFish, float pounds, int64_t coin, int amount) = 0;
    virtual bool RemoveFishAllType(TypeFish typeFish) = 0;
    // False, with nothing changed, for an amount below 1 or more than is held.
    virtual bool RemoveFish(int fishId, int amount) = 0;
    virtual int GetFishCount() = 0;
    virtual int GetFishCount(int fishId) = 0;
    virtual int GetFishCountByType(TypeFish typeFish) = 0;
    virtual int64_t GetTotalCoinsFish() = 0;
    virtual int64_t GetTotalCoinsFish(TypeFish typeFish) = 0;
    virtual int GetTotalPoundsFish() = 0;
    virtual std::vector<FishEntry> GetFishesByType(TypeFish typeFish) = 0;
    virtual std::vector<std::pair<TypeFish, std::vector<FishEntry>>> GetAllFishesGroupedByType() = 0;
    virtual void ClearFishInventory() = 0;

    virtual int GetCurrentMap() = 0;
    virtual void SetCurrentMap(int idMapSet) = 0;

    virtual bool CanShowRewardAdsSellFish() = 0;
    virtual void SetShowRewardAdsSellFish() = 0;
    virtual void ResetShowRewardAdsSellFish() = 0;
    virtual engine::DateTime GetTimeToResetShowRewardAdsSellFish() = 0;
    virtual int GetNumberBigFish() = 0;
    virtual void AddNumberBigFish() = 0;
    virtual void ResetNumberBigFish() = 0;
    virtual bool CheckHasRodTryToShowPopup() = 0;
    virtual int GetIdRodTryUse() = 0;
    virtual void SetTryUseRod(int idRod) = 0;
    virtual bool IsTryUseRod() = 0;
    virtual void CancelTryUseRod() = 0;
    virtual bool GetIsFishing() = 0;
    virtual void SetIsFishing(bool isFishing) = 0;
    virtual engine::DateTime GetTimeToResetShowPopupRemoveAds() = 0;
    virtual int CountShowPopupRemoveAds() = 0;
    virtual void AddShowPopupRemoveAds() = 0;
    virtual void ResetCountShowPopupRemoveAds() = 0;
    virtual bool HasShowPopupRate() = 0;
    virtual void MarkFirstTimeGetFish() = 0;
    virtual bool GetIsFirstTimeGotFish() = 0;
    virtual void MarkLastDayClaim(DailyRewardDay day) = 0;
    virtual DailyRewardDay GetLastDayClaim() = 0;
    // Mission claims by the mission's missionId text.
    virtual bool IsClaimedFromMission(const std::string& missionId) = 0;
    virtual void MarkClaimedFromMission(const std::string& missionId) = 0;
    virtual void OnRemoveFishInGround(int fishID) = 0;
};
