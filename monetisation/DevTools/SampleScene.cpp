/*
 * Switches whole view objects on and off through one helper, SetShown.
 */
#include "monetisation/DevTools/SampleScene.h"

#include "engine/core/GameObject.h"

void SampleScene::Start() {
    SetShown(nativeAdsUnitN1, false);
    SetShown(nativeAdsUnitN2, false);
}

void SampleScene::ShowN1() {
    SetShown(nativeAdsUnitN1, true);
}

void SampleScene::ShowN2() {
    SetShown(nativeAdsUnitN2, true);
}

void SampleScene::HideN1() {
    SetShown(nativeAdsUnitN1, false);
}

void SampleScene::HideN2() {
    SetShown(nativeAdsUnitN2, false);
}

// An unassigned or destroyed view is skipped, so a scene may leave either slot empty.
void SampleScene::SetShown(const engine::Ref<NativeAdsUnitBase>& view, bool shown) {
    if (NativeAdsUnitBase* unit = view.Get()) unit->GetGameObject()->SetActive(shown);
}
