#pragma once

// Process-wide values that the remote configuration may tune, holding their built-in defaults until a
// read replaces them. Only the values that the game reads so far are here.
class RemoteConfig {
public:
    RemoteConfig() = delete;

    // True: the open-game ad is the ad network's non-video interstitial; false: its app-open ad.
    static inline bool enable_inter_or_appopen = true;
};
