/*
 * Brings remote configuration values into the RemoteConfig statics and the native-ad settings.
 * Start asks for a dependency check, a good result leads to a fetch, and its completion requests
 * activation on success and reads the active values in a fixed order. Each callback holds a Ref to
 * the manager, so one that arrives after the object is gone does nothing. The native unit list is
 * read last, and only when the values before it were all usable.
 */
#include "monetisation/RemoteConfig/FirebaseManager.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <climits>
#include <cmath>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Str.h"
#include "monetisation/NativeAds/TirvaneNativeAdsSettings.h"
#include "monetisation/RemoteConfig/RemoteConfig.h"

namespace {

constexpr const char* kNativeIdsKey = "ads_native_ids";

std::string Lower(std::string text) {
    // The character is taken as unsigned because std::tolower is undefined for negative values,
    // which a plain char can hold for non-ASCII bytes.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Invariant-culture number text (surrounding blanks and a leading '+' allowed); finite values only.
std::optional<double> ToNumber(const std::string& raw) {
    std::string text = engine::Str::Trim(raw);
    // std::from_chars does not accept a leading plus, so it is removed first: " +2.5 " becomes
    // "2.5" and gives 2.5.
    if (!text.empty() && text.front() == '+') text.erase(0, 1);
    double value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // Requiring ptr to reach the end refuses trailing text, so "12s" is no number although 12 was
    // parsed. The finite check is needed because from_chars also accepts "inf" and "nan".
    if (text.empty() || ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<bool> ToBoolean(const std::string& raw) {
    // Case is ignored but blanks are not trimmed: "TRUE" matches, while " true" matches neither
    // list and yields no value.
    const std::string text = Lower(raw);
    for (const char* yes : {"1", "true", "t", "yes", "y", "on"})
        if (text == yes) return true;
    for (const char* no : {"0", "false", "f", "no", "n", "off", ""})
        if (text == no) return false;
    return std::nullopt;
}

// Toward zero, held within int's range.
int ToInt(double value) {
    // Casting a double outside int's range is undefined, so the limits are tested first:
    // 3000000000 gives 2147483647, and -2.9 gives -2 through the cast.
    if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(value);
}

std::string ShortestText(float value) {
    char buffer[32];
    // Without a precision, to_chars writes the shortest text that reads back as the same float, so
    // 4.99 is logged as "4.99" and not as 4.98999977.
    auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return ec == std::errc() ? std::string(buffer, ptr) : engine::Str::ToText(value);
}

// False means the key is absent or its text is no number, and the field is then untouched. A
// fraction is cut, so "12.7" stores 12.
bool ReadInt(const IAnalyticsSdk& sdk, const char* key, int& field) {
    std::optional<std::string> text = sdk.GetActiveValue(key);
    std::optional<double> number = text ? ToNumber(*text) : std::nullopt;
    if (!number) return false;
    field = ToInt(*number);
    return true;
}

bool ReadFloat(const IAnalyticsSdk& sdk, const char* key, float& field) {
    std::optional<std::string> text = sdk.GetActiveValue(key);
    std::optional<double> number = text ? ToNumber(*text) : std::nullopt;
    if (!number) return false;
    field = static_cast<float>(*number);
    return true;
}

bool ReadBool(const IAnalyticsSdk& sdk, const char* key, bool& field) {
    std::optional<std::string> text = sdk.GetActiveValue(key);
    std::optional<bool> value = text ? ToBoolean(*text) : std::nullopt;
    if (!value) return false;
    field = *value;
    return true;
}

}  // namespace

void FirebaseManager::Start() {
    // A second copy is on its way out: the start-up belongs to the first.
    if (GetGameObject()->IsDestroying()) return;
    engine::Ref<FirebaseManager> self(this);
    IAnalyticsSdk::Current().CheckAndFixDependenciesAsync([self](DependencyStatus status) {
        if (FirebaseManager* me = self.Get()) me->OnDependenciesChecked(status);
    });
    // Set as soon as the check has been requested, whatever its outcome, so it does not tell
    // whether remote values have arrived.
    RemoteConfig::open_game = true;
}

void FirebaseManager::OnDependenciesChecked(DependencyStatus status) {
    dependencyStatus = status;
    // Any other status ends the start-up here: no fetch is made, and the RemoteConfig fields keep
    // the values they have.
    if (status != DependencyStatus::Available) {
        engine::Log::Error("fail init firebase");
        return;
    }
    IAnalyticsSdk& sdk = IAnalyticsSdk::Current();
    sdk.SetAnalyticsCollectionEnabled(true);
    engine::Ref<FirebaseManager> self(this);
    sdk.FetchAsync(0, [self] {
        if (FirebaseManager* me = self.Get()) me->OnFetchComplete();
    });
}

void FirebaseManager::OnFetchComplete() {
    IAnalyticsSdk& sdk = IAnalyticsSdk::Current();
    // A failed fetch skips only the activation; the values active at this moment are read below in
    // either case.
    if (sdk.GetLastFetchStatus() == LastFetchStatus::Success) {
        engine::Ref<FirebaseManager> self(this);
        sdk.ActivateAsync([self] {
            if (FirebaseManager* me = self.Get()) me->OnActivateComplete();
        });
    }
    if (!ReadRemoteValues()) return;
    ReadNativeAdIds();
    const std::string tag = "****time_auto_inter****";
    engine::Log::Warning(tag + ShortestText(RemoteConfig::origin_price_localize_remove_ads));
    engine::Log::Warning(tag + engine::Str::ToText(RemoteConfig::IsFetchRemoteComplete));
}

bool FirebaseManager::ReadRemoteValues() {
    const IAnalyticsSdk& sdk = IAnalyticsSdk::Current();
    // Each entry refers to the static itself, so a successful read writes straight into
    // RemoteConfig.
    struct IntKey {
        const char* key;
        int& field;
    };
    const IntKey ints[] = {
        {"camp_time_inter", RemoteConfig::camp_time_inter},
        {"camp_time_inter_trigger", RemoteConfig::camp_time_inter_trigger},
        {"camp_time_inter_trigger_D0_S2", RemoteConfig::camp_time_inter_trigger_D0_S2},
        {"camp_time_inter_trigger_D1", RemoteConfig::camp_time_inter_trigger_D1},
        {"show_popup_try_rod_when_catch_fail_at", RemoteConfig::show_popup_try_rod_when_catch_fail_at},
        {"camp_time_popup_reward_rod", RemoteConfig::camp_time_popup_reward_rod},
        {"time_auto_inter", RemoteConfig::time_auto_inter},
        {"time_auto_inter_1", RemoteConfig::time_auto_inter_1},
    };
    struct BoolKey {
        const char* key;
        bool& field;
    };
    const BoolKey bools[] = {
        {"enable_banner_or_native", RemoteConfig::enable_banner_or_native},
        {"enable_inter_or_appopen", RemoteConfig::enable_inter_or_appopen},
        {"enable_banner_admob_or_max", RemoteConfig::enable_banner_admob_or_max},
        {"enable_mrec_or_native", RemoteConfig::enable_mrec_or_native},
        {"enable_popup_native", RemoteConfig::enable_popup_native},
    };
    auto stop = [](const char* key) {
        engine::Log::Info(std::string("FirebaseManager: no usable remote value for \"") + key +
                          "\"; it and the keys after it keep their values");
        return false;
    };
    // Order matters, since reading ends at the first unusable key. If time_auto_inter, the
    // seventh, is missing, the six before it are already updated, while time_auto_inter_1, the
    // switches and the price stay as they were.
    for (const IntKey& entry : ints)
        if (!ReadInt(sdk, entry.key, entry.field)) return stop(entry.key);
    for (const BoolKey& entry : bools)
        if (!ReadBool(sdk, entry.key, entry.field)) return stop(entry.key);
    constexpr const char* kPriceKey = "origin_price_localize_remove_ads";
    if (!ReadFloat(sdk, kPriceKey, RemoteConfig::origin_price_localize_remove_ads)) return stop(kPriceKey);
    return true;
}

void FirebaseManager::ReadNativeAdIds() {
    std::optional<std::string> text = IAnalyticsSdk::Current().GetActiveValue(kNativeIdsKey);
    if (!text) return;
    AdsData data;
    try {
        const nlohmann::json json = nlohmann::json::parse(*text);
        // Expects an object such as {"ads_ids": ["a", "b"]}. A missing member or an entry that is
        // not a string throws, which the handler below turns into a logged refusal.
        data.ads_ids = json.at("ads_ids").get<std::vector<std::string>>();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("FirebaseManager: \"") + kNativeIdsKey +
                           "\" is not a list of native ad units; the list stays: " + e.what());
        return;
    }
    // An empty unit would make every request of its slot fail.
    for (const std::string& id : data.ads_ids) {
        if (engine::Str::Trim(id).empty()) {
            engine::Log::Error(std::string("FirebaseManager: \"") + kNativeIdsKey +
                               "\" holds an empty native ad unit; the list stays");
            return;
        }
    }
    std::shared_ptr<TirvaneNativeAdsSettings> settings = TirvaneNativeAdsSettings::Load();
    // A unit's index is its id, so the list is replaced only by one of equal length: with three
    // design-time units, a list of two or four is ignored.
    if (!settings || data.ads_ids.empty() || data.ads_ids.size() != settings->lstNativeAdsID.size()) return;
    // Load yields the shared asset, so others holding it see the new list. The checks come first,
    // so the list changes as a whole or not at all.
    settings->lstNativeAdsID = std::move(data.ads_ids);
}

void FirebaseManager::OnActivateComplete() {
    // The snapshot is stored first, so remoteConfigDic is filled by the time OnFetchRemoteComplete
    // runs.
    remoteConfigDic = IAnalyticsSdk::Current().GetAllActiveValues();
    OnFetchRemoteComplete();
}

void FirebaseManager::LogEvent(const std::string& strEvent) {
    IAnalyticsSdk::Current().LogEvent(strEvent);
}
