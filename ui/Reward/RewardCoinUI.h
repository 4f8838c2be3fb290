#pragma once
// The free-coin popup: a rewarded ad pays the coins on offer, fixed when the popup opens. The no-thanks
// button shows only after delayTimeShow seconds of scaled time at every opening; it closes and asks for a
// triggered interstitial. A Show(true) while the popup is open changes nothing.
#include <cstdint>

#include "engine/assets/Template.h"
#include "engine/core/Ref.h"
#include "engine/task/CancelToken.h"
#include "engine/task/Task.h"
#include "framework/Popup/UiCanvas.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class IDataCoin;
class ISoundService;

class RewardCoinUI : public UiCanvas {
public:
    // Design time.
    engine::Ref<engine::Image> rewardImg;
    engine::Ref<engine::Text> rewardInfoTxt;
    engine::Ref<engine::Button> claimBtn;    // no thanks
    engine::Ref<engine::Button> adClaimBtn;  // watch an ad
    float delayTimeShow = 3;

    // State.
    IDataCoin* dataCoin = nullptr;
    ISoundService* soundService = nullptr;
    int64_t coinEarn = 0;  // what the ad pays, fixed at the opening
    bool showed = false;   // open as far as this popup is concerned

    void Show(bool _isShow) override;
    void OnClaim();
    void OnAdClaim();

    // The popup on a wooden panel (RewardCoinUITemplate.cpp).
    static engine::TemplatePtr CreateTemplate();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Task<> DelayShowClaim();
    void OnRewarded();

    engine::CancelToken delayClaim = engine::CancelToken::None();  // the no-thanks delay running, if any
};
