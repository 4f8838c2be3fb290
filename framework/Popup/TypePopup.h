#pragma once
// Every popup kind the popup service opens; the key of the popup address table. The names are part of the
// contract: the address table and the localisation terms of the titles name the kinds.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "framework/Helpers/EnumUtils.h"

enum class TypePopup : int32_t {
    PopupSetting = 0,
    PopupFishShop = 1,
    PopupRodShop = 2,
    PopupCharShop = 3,
    PopupGetFish = 4,
    PopupMap = 5,
    PopupFishCoinOffer = 6,
    PopupTakeABreak = 7,
    PopupRewardCoin = 8,
    PopupRewardTryRod = 9,
    PopupRemoveAd = 10,
    PopupRateUs = 11,
    PopupNoInternet = 12,
    PopupNotifiacation = 13,
    PopupDailyReward = 14,
};

// All values in declaration order.
template <>
struct EnumValues<TypePopup> {
    static constexpr std::array<TypePopup, 15> Values = [] {
        std::array<TypePopup, 15> values{};
        for (int32_t i = 0; i < 15; ++i) values[static_cast<size_t>(i)] = static_cast<TypePopup>(i);
        return values;
    }();
};

// The value's name; the number as text for a value outside the enumeration.
std::string TypePopupName(TypePopup type);
// The kind with exactly this name (case matters), or nothing.
std::optional<TypePopup> ParseTypePopup(std::string_view name);
