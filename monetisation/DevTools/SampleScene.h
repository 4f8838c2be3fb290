#pragma once
// The native-ad sample scene's controller: both views start hidden, and four hooks for the scene's
// buttons show or hide each one.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "monetisation/NativeAds/NativeAdsUnitBase.h"

class SampleScene : public engine::Component {
public:
    // Design time.
    engine::Ref<NativeAdsUnitBase> nativeAdsUnitN1;
    engine::Ref<NativeAdsUnitBase> nativeAdsUnitN2;

    void ShowN1();
    void ShowN2();
    void HideN1();
    void HideN2();

protected:
    void Start() override;

private:
    static void SetShown(const engine::Ref<NativeAdsUnitBase>& view, bool shown);
};
