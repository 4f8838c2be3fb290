#pragma once
// The ad pacing's stored state: the two daily counters (rewarded ads for selling fish, displays of the
// remove-ads popup), each with the instant of its next reset, midnight UTC; and the stored remove-ads
// purchase.
#include <string>

#include "data/Services/Game/DataGamePart.h"
#include "engine/time/DateTime.h"

class AdPacing : public DataGamePart {
public:
    static constexpr int MAX_SHOW_REWARD_ADS_SELL_FISH = 5;

    static constexpr const char* KEY_SHOW_REWARD_ADS_SELL_FISH = "KEY_SHOW_REWARD_ADS_SELL_FISH";
    static constexpr const char* KEY_TIME_SHOW_REWARD_ADS_SELL_FISH = "KEY_TIME_SHOW_REWARD_ADS_SELL_FISH";
    static constexpr const char* KEY_COUNT_SHOW_POPUP_REMOVE_ADS = "KEY_COUNT_SHOW_POPUP_REMOVE_ADS";
    static constexpr const char* KEY_TIME_SHOW_POPUP_REMOVE_ADS = "KEY_TIME_SHOW_POPUP_REMOVE_ADS";
    static constexpr const char* KEY_REMOVE_ADS = "RemoveAds";

    bool CanShowRewardAdsSellFish();
    void SetShowRewardAdsSellFish();
    void ResetShowRewardAdsSellFish();
    engine::DateTime GetTimeToResetShowRewardAdsSellFish();
    engine::DateTime GetTimeToResetShowPopupRemoveAds();
    int CountShowPopupRemoveAds();
    void AddShowPopupRemoveAds();
    void ResetCountShowPopupRemoveAds();

    void MarkRemoveAds() { SaveDataInt(KEY_REMOVE_ADS, 1); }
    bool LoadRemoveAds() { return LoadDataInt(KEY_REMOVE_ADS, 0) != 0; }

private:
    // The stored reset instant; a first or unreadable one becomes the next midnight UTC, stored.
    engine::DateTime GetTimeToReset(const std::string& timeKey);
    // Zeroes the count and moves its reset instant one day on.
    void ResetDailyCount(const std::string& countKey, const std::string& timeKey);
};
