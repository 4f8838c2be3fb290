/*
 * Finds the native-ad settings asset by its resource name and fills such an object from JSON,
 * member by member.
 */
#include "monetisation/NativeAds/TirvaneNativeAdsSettings.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"

std::shared_ptr<TirvaneNativeAdsSettings> TirvaneNativeAdsSettings::Load() {
    if (!engine::Assets::HasAddress(kResourceName)) return nullptr;
    return engine::Assets::LoadAssetNow<TirvaneNativeAdsSettings>(kResourceName);
}

void FromJson(const nlohmann::json& json, TirvaneNativeAdsSettings& settings) {
    // An array, a number or null is refused here with a plain message, before value() would throw
    // its own type error.
    if (!json.is_object()) throw std::runtime_error("the settings are not a JSON object");
    // The field's current value is the fallback, so a missing requestTimeOut leaves a fresh object
    // at 3.
    settings.isTest = json.value("isTest", settings.isTest);
    settings.isLog = json.value("isLog", settings.isLog);
    settings.lstNativeAdsID = json.value("lstNativeAdsID", settings.lstNativeAdsID);
    settings.activeRequestRealTime = json.value("activeRequestRealTime", settings.activeRequestRealTime);
    settings.requestTimeOut = json.value("requestTimeOut", settings.requestTimeOut);
    settings.timeRequestAdsAddToCacheWhenEmpty =
        json.value("timeRequestAdsAddToCacheWhenEmpty", settings.timeRequestAdsAddToCacheWhenEmpty);
}
