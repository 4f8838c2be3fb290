#pragma once
// The coin balance under "KEY_COIN" (decimal text). Sums saturate at the 64-bit range.
#include "data/Services/DataService.h"
#include "data/Services/IDataCoin.h"

class DataCoin : public DataService, public IDataCoin {
public:
    static constexpr const char* KEY_COIN = "KEY_COIN";

    int64_t LoadCoin() override;
    void SaveCoin(int64_t coin) override;
    void AddCoin(int64_t coinAdd, bool hasEffect = false) override;
    void UpdateCoinUI(int64_t currentCoin, int64_t coinAdd, bool hasEffect = false) override;
    // The UnitPrice of fish level / 5 × 2 + 2, clamped to the fish ids; needs IDataUser and IDataFish.
    int64_t GetCoinEarnPopupRewardAds() override;
};
