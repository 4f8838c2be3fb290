#pragma once
// What the character and rod shops share when the player buys: the toast, the buy sound and the coin
// payment. `owner` is the "[Class]" prefix of the caller's log lines.
#include <cstdint>
#include <functional>
#include <string>

class IDataCoin;
class ISoundService;
class IToastService;

namespace ShopPurchase {

// Shows the translated `term` as a toast; without a toast service logs it. Returns the service found.
IToastService* Toast(const std::string& owner, const char* term, float seconds);

// Plays the buy sound; returns the sound service found.
ISoundService* PlayBuy();

// Takes `price` coins for `what` ("[Class] Rod 3"). A negative price is refused (logged) and too few
// coins call `tooFew`; both take nothing and return false.
bool TakeCoins(IDataCoin& coins, int64_t price, const std::string& what, const std::function<void()>& tooFew);

}  // namespace ShopPurchase
