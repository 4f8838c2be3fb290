#pragma once
// What the character and rod shops share when the player buys: the toast, the buy sound, the coin
// payment, what a rewarded ad pays, and the stats' number text. `owner` is the "[Class]" prefix of the
// caller's log lines.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "framework/Services/ServiceLocator.h"

class IDataCoin;
class ISoundService;
class IToastService;

namespace ShopPurchase {

// The toasts of the shops' buttons, and how long they stay.
inline constexpr const char* kToastEquipped = "Toast/Equipped";
inline constexpr const char* kToastNotEnoughCoin = "Toast/NotEnoughCoin";
inline constexpr float kToastSeconds = 2;
// The parameters of the stat and ad-progress captions.
inline constexpr const char* kTractionParameter = "TractionIndex";
inline constexpr const char* kCriticalParameter = "CriticalIndex";
inline constexpr const char* kRewardParameter = "RewardIndex";

// Shows the translated `term` as a toast; without a toast service logs it. Returns the service found.
IToastService* Toast(const std::string& owner, const char* term, float seconds);

// Plays the buy sound; returns the sound service found.
ISoundService* PlayBuy();

// Takes `price` coins for `what` ("[Class] Rod 3"). A negative price is refused (logged) and too few
// coins call `tooFew`; both take nothing and return false.
bool TakeCoins(IDataCoin& coins, int64_t price, const std::string& what, const std::function<void()>& tooFew);

// What a closed rewarded ad pays for the `item` ("rod") `id`: one more ad counted by the Data service
// (IDataCharacter, IDataRod: the last one unlocks the item), the buy sound, then a refresh of the shop
// `popup` when it is still there. Without the service the ad is logged as not counted.
template <typename Data, typename Popup>
void PayRewardedUnlock(const std::string& owner, const char* item, int id, const engine::Ref<Popup>& popup) {
    if (Data* data = ServiceLocator::TryGet<Data>())
        data->AddReward(id, 1);
    else
        engine::Log::Error(owner + " No " + engine::TypeName<Data>() + " service: the ad for " + item + " " +
                           std::to_string(id) + " is not counted");
    PlayBuy();
    if (Popup* shop = popup.Get()) shop->Init();
}

// The float's shortest text that reads back as the same float ("2.5", "0", "10").
std::string FloatText(float value);

}  // namespace ShopPurchase
