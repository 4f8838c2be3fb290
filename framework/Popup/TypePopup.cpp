/*
 * Turns a popup kind into its name and back through one table, so both directions agree.
 */
#include "framework/Popup/TypePopup.h"

namespace {
// The position is the enum value: PopupMap is 5 in both, and a new kind needs its name at its own
// number.
constexpr std::array<std::string_view, 15> kNames = {
    "PopupSetting",  "PopupFishShop",      "PopupRodShop",    "PopupCharShop",      "PopupGetFish",
    "PopupMap",      "PopupFishCoinOffer", "PopupTakeABreak", "PopupRewardCoin",    "PopupRewardTryRod",
    "PopupRemoveAd", "PopupRateUs",        "PopupNoInternet", "PopupNotifiacation", "PopupDailyReward",
};
}  // namespace

std::string TypePopupName(TypePopup type) {
    const auto index = static_cast<int32_t>(type);
    // 15 gives "15", which ParseTypePopup does not accept.
    if (index < 0 || index >= static_cast<int32_t>(kNames.size())) return std::to_string(index);
    return std::string(kNames[static_cast<size_t>(index)]);
}

std::optional<TypePopup> ParseTypePopup(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name) return static_cast<TypePopup>(i);
    }
    return std::nullopt;
}
