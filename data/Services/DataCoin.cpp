/*
 * Keeps the coin balance in the store and announces changes through OnGetCoin. AddCoin does both,
 * SaveCoin only stores and UpdateCoinUI only announces, so a caller of SaveCoin has to raise the
 * event separately if listeners should know.
 */
#include "data/Services/DataCoin.h"

#include <algorithm>

#include "data/Fish/DataFishConfig.h"
#include "data/Services/DataPeers.h"
#include "data/Services/IDataFish.h"
#include "data/Services/IDataUser.h"
#include "data/Services/SaturatingMath.h"
#include "engine/core/Log.h"

int64_t DataCoin::LoadCoin() {
    return LoadDataLong(KEY_COIN, 0);
}

void DataCoin::SaveCoin(int64_t coin) {
    SaveDataLong(KEY_COIN, coin);
}

void DataCoin::AddCoin(int64_t coinAdd, bool hasEffect) {
    const int64_t before = LoadCoin();
    // The balance stops at zero: taking 50 from 30 stores 0. The event below still carries the
    // balance before the change and the full amount asked for, 30 and -50.
    SaveCoin(std::max<int64_t>(0, SaturatingMath::Add(before, coinAdd)));
    OnGetCoin.Invoke(DataGetCoin{before, coinAdd, hasEffect});
}

void DataCoin::UpdateCoinUI(int64_t currentCoin, int64_t coinAdd, bool hasEffect) {
    OnGetCoin.Invoke(DataGetCoin{currentCoin, coinAdd, hasEffect});
}

int64_t DataCoin::GetCoinEarnPopupRewardAds() {
    IDataUser* dataUser = DataPeers::Find<IDataUser>();
    IDataFish* dataFish = DataPeers::Find<IDataFish>();
    if (!dataUser || !dataFish) {
        engine::Log::Error("[DataCoin] The reward coins need the user and fish services");
        return 0;
    }
    const int count = dataFish->GetCountFish();
    // Must precede the clamp, whose upper bound would be -1 for no fish, below its lower bound.
    if (count < 1) {
        engine::Log::Error("[DataCoin] No fish to price the reward coins by");
        return 0;
    }
    const int level = dataUser->GetCurrentLevel();
    // Integer division moves two fish up every five levels: level 12 gives 2 × 2 + 2 = id 6, or id
    // 4 when there are only five fish.
    const int id = std::clamp(level / 5 * 2 + 2, 0, count - 1);
    const DataFishConfig* fish = dataFish->GetFishConfig(id);
    if (!fish) {
        engine::Log::Error("[DataCoin] No fish record with id " + std::to_string(id) +
                           " for the reward coins");
        return 0;
    }
    return fish->UnitPrice;
}
