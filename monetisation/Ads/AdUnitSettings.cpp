/*
 * Loads the ad identifiers from their data asset and fills them from two JSON sections. Load
 * answers with the asset or a shared empty object, never null, so callers may dereference the
 * result unchecked. FromJson reports a bad shape by throwing.
 */
#include "monetisation/Ads/AdUnitSettings.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"

std::shared_ptr<const AdUnitSettings> AdUnitSettings::Load() {
    // Built once and shared by every failed load.
    static std::shared_ptr<const AdUnitSettings> empty = std::make_shared<AdUnitSettings>();
    if (!engine::Assets::HasAddress(kAddress)) {
        engine::Log::Error(std::string("AdUnitSettings: no asset at '") + kAddress + "'; no ad unit is set");
        return empty;
    }
    // A malformed file is logged by the asset loader.
    std::shared_ptr<AdUnitSettings> settings = engine::Assets::LoadAssetNow<AdUnitSettings>(kAddress);
    return settings ? settings : empty;
}

void FromJson(const nlohmann::json& json, AdUnitSettings& settings) {
    if (!json.is_object()) throw std::runtime_error("the settings are not a JSON object");
    // Stands in for an absent section. It is a named local because the two references below may
    // point at it until the function ends.
    const nlohmann::json none = nlohmann::json::object();
    const nlohmann::json& mediation = json.contains("mediation") ? json.at("mediation") : none;
    const nlohmann::json& network = json.contains("adNetwork") ? json.at("adNetwork") : none;
    // Only an absent section counts as empty; one that is present but null or a string throws,
    // before any identifier is written.
    if (!mediation.is_object() || !network.is_object())
        throw std::runtime_error("a section is not an object");
    AdUnitSettings::Mediation& m = settings.mediation;
    // An absent key keeps the value already there: with only "bannerID" in the section, the other
    // members stay as they were.
    m.sdkKey = mediation.value("sdkKey", m.sdkKey);
    m.bannerID = mediation.value("bannerID", m.bannerID);
    m.interstitialID = mediation.value("interstitialID", m.interstitialID);
    m.rewardedID = mediation.value("rewardedID", m.rewardedID);
    m.mRecID = mediation.value("mRecID", m.mRecID);
    AdUnitSettings::AdNetwork& a = settings.adNetwork;
    a.bannerID = network.value("bannerID", a.bannerID);
    a.appOpenID = network.value("appOpenID", a.appOpenID);
    a.interNotVideoID = network.value("interNotVideoID", a.interNotVideoID);
    a.nativeTestID = network.value("nativeTestID", a.nativeTestID);
}
