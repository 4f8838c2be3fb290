#pragma once
// Process-wide values that the remote configuration may tune, holding their built-in defaults until the
// one read per launch replaces them (FirebaseManager). Each field is read from the remote key of its own
// name; written and read on the main thread only.
#include <cmath>
#include <string>

class RemoteConfig {
public:
    RemoteConfig() = delete;

    // Seconds of the interstitial cool-down after start, after each interstitial and each rewarded ad.
    static inline int camp_time_inter = 45;
    // Seconds of the triggered-interstitial wait: first session of the first day, later sessions of the
    // first day, from the second day on.
    static inline int camp_time_inter_trigger = 45;
    static inline int camp_time_inter_trigger_D0_S2 = 60;
    static inline int camp_time_inter_trigger_D1 = 45;
    // Minimum seconds between trial-rod offers.
    static inline int camp_time_popup_reward_rod = 120;
    // Line breaks that earn a trial-rod offer.
    static inline int show_popup_try_rod_when_catch_fail_at = 2;
    // Seconds before the first automatic interstitial and after a triggered interstitial or rewarded ad.
    static inline int time_auto_inter = 45;
    // Seconds between later automatic interstitials.
    static inline int time_auto_inter_1 = 90;

    // True: the native banner replaces the regular banner.
    static inline bool enable_banner_or_native = false;
    // True: the regular banner comes from the ad-network SDK; false: from the mediation SDK.
    static inline bool enable_banner_admob_or_max = true;
    // True: the medium-rectangle ad; false: a native view in its place.
    static inline bool enable_mrec_or_native = true;
    // True: the open-game ad is the ad network's non-video interstitial; false: its app-open ad.
    static inline bool enable_inter_or_appopen = true;
    // True: the open-game native popup shows once per run.
    static inline bool enable_popup_native = false;
    // The crossed-out list price of the remove-ads product.
    static inline float origin_price_localize_remove_ads = 9.99f;

    // The remove-ads product's crossed-out old price beside the store's `price`: the remote value where it
    // suits the currency (VND above 1000, USD below 1000), else about twice the price.
    static float GetPriceRemote(const std::string& currencyCode, double price) {
        const float o = origin_price_localize_remove_ads;
        const float p = static_cast<float>(price);
        if (currencyCode == "VND" && o > 1000) return o;
        if (currencyCode == "USD") return o < 1000 ? o : std::ceil(2 * p) - 0.01f;
        return std::ceil(2 * p);
    }

    // Not remote keys. open_game: set when FirebaseManager starts, consumed by the first native-banner
    // manager that starts while enable_popup_native is set. IsFetchRemoteComplete: nothing sets it.
    static inline bool open_game = false;
    static inline bool IsFetchRemoteComplete = false;
};
