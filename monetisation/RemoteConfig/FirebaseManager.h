#pragma once
// The analytics manager: starts the analytics, remote-configuration and crash-reporting SDK when it
// starts, and copies the remote values into RemoteConfig once per launch. Kept across scenes.
//
// The values read are those activated in an earlier run: this run's fetch is activated without waiting,
// after the read, so it takes effect at the next launch. A key with no active value (or one that does not
// convert) stops the read: it and every later key keep their values.
#include <map>
#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "framework/Singleton/SingletonDontDestroy.h"
#include "monetisation/Sdk/AnalyticsSdk.h"

class FirebaseManager : public VUKT::Ads::SingletonDontDestroy<FirebaseManager> {
public:
    // The value of "ads_native_ids": {"ads_ids": ["unit", ...]}.
    struct AdsData {
        std::vector<std::string> ads_ids;
    };

    DependencyStatus dependencyStatus = DependencyStatus::UnavailableOther;
    std::map<std::string, std::string> remoteConfigDic;  // every active value, after activation
    engine::Action OnFetchRemoteComplete;                // raised after activation

    // Sends the analytics event strEvent without parameters.
    void LogEvent(const std::string& strEvent);

protected:
    void Start() override;

private:
    void OnDependenciesChecked(DependencyStatus status);
    void OnFetchComplete();
    // False when a key stopped the read.
    bool ReadRemoteValues();
    void ReadNativeAdIds();
    void OnActivateComplete();
};
