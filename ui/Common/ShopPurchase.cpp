/*
 * Runs the shared steps of a purchase, looking the toast and sound services up on each call, so a
 * missing one costs the message or the sound but never stops the caller. TakeCoins makes both of
 * its checks before it touches the balance, so a refusal leaves the coins as they were.
 */
#include "ui/Common/ShopPurchase.h"

#include <charconv>
#include <cmath>

#include "data/Services/IDataCoin.h"
#include "engine/core/Log.h"
#include "engine/l10n/Localization.h"
#include "framework/Services/ServiceLocator.h"
#include "framework/Sound/ISoundService.h"
#include "framework/Toast/IToastService.h"

namespace ShopPurchase {

IToastService* Toast(const std::string& owner, const char* term, float seconds) {
    const std::string message = engine::Localization::GetTranslation(term);
    IToastService* toast = ServiceLocator::TryGet<IToastService>();
    if (toast)
        toast->Show(message, seconds);
    else
        engine::Log::Warning(owner + " No IToastService for: " + message);
    return toast;
}

ISoundService* PlayBuy() {
    ISoundService* sound = ServiceLocator::TryGet<ISoundService>();
    if (sound) sound->PlaySFX(AudioKey::Sfx_Buy);
    return sound;
}

bool TakeCoins(IDataCoin& coins, int64_t price, const std::string& what,
               const std::function<void()>& tooFew) {
    // A negative price would pay the player.
    if (price < 0) {
        engine::Log::Error(what + " has a negative price " + std::to_string(price) + "; nothing is bought");
        return false;
    }
    // A balance equal to the price is enough: with 100 coins a price of 100 is paid, while 101
    // calls tooFew.
    if (coins.LoadCoin() < price) {
        tooFew();
        return false;
    }
    coins.AddCoin(-price, false);
    return true;
}

std::string FloatText(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // The shortest float text needs at most a sign, nine digits, a point and a four-character
    // exponent, so 32 characters always hold it.
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return std::string(buffer, end);
}

}  // namespace ShopPurchase
