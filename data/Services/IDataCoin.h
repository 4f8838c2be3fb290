#pragma once
#include <cstdint>

#include "data/Services/DataEvent.h"
#include "data/Services/DataGetCoin.h"

// The coin balance: a 64-bit count that AddCoin never takes below 0.
class IDataCoin {
public:
    virtual ~IDataCoin() = default;

    DataEvent<DataGetCoin> OnGetCoin;  // after AddCoin and UpdateCoinUI
    DataEvent<> OnGetCoinAfterEffect;  // never raised

    virtual int64_t LoadCoin() = 0;
    // Stores the balance; raises nothing.
    virtual void SaveCoin(int64_t coin) = 0;
    virtual void AddCoin(int64_t coinAdd, bool hasEffect = false) = 0;
    // Only raises OnGetCoin with the three values; stores nothing.
    virtual void UpdateCoinUI(int64_t currentCoin, int64_t coinAdd, bool hasEffect = false) = 0;
    // The coins the reward-coin popup offers for a rewarded ad.
    virtual int64_t GetCoinEarnPopupRewardAds() = 0;
};
