#pragma once
// The trial-rod popup: a rewarded ad lends the rod on offer. A countdown from timeShowAds to 0, one step a
// second of scaled time, closes the popup one second after it shows 0 and asks for a triggered
// interstitial. The claim press stops the countdown and hides its text; when no rewarded ad pays (none is
// ready, or it fails to display) the countdown goes on from where it stopped, so the popup always closes.
#include <optional>

#include "engine/assets/Template.h"
#include "engine/core/Ref.h"
#include "engine/task/Awaitables.h"
#include "engine/task/CancelToken.h"
#include "engine/task/Task.h"
#include "framework/Popup/UiCanvas.h"

namespace engine {
class Button;
class Image;
class LocalizeParams;
class Text;
}  // namespace engine

class IDataGame;
class IDataRod;
class ISoundService;

class RewardTryRodPopup : public UiCanvas {
public:
    using Wait = decltype(engine::Delay(1.0f));

    // Design time.
    engine::Ref<engine::Image> rewardImg;
    engine::Ref<engine::Text> countAdsTxt;
    engine::Ref<engine::Button> claimBtn;
    int timeShowAds = 5;  // first value of the countdown

    // State.
    int rodID = 0;  // the rod on offer
    IDataGame* dataGame = nullptr;
    IDataRod* dataRod = nullptr;
    ISoundService* soundService = nullptr;
    std::optional<Wait> delayCountShowAds;                              // one second of scaled time
    engine::Ref<engine::LocalizeParams> localizationCountShowAds;       // looked up at each opening
    engine::CancelToken countShowAdsCor = engine::CancelToken::None();  // the countdown running, if any
    int countShowAds = 0;                                               // the value the countdown shows

    void Show(bool _isShow) override;
    void OnClaim();

    // The popup on a wooden panel (RewardTryRodPopupTemplate.cpp).
    static engine::TemplatePtr CreateTemplate();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Task<> CountShowAds();
    void StartCountdown();
    void SetCount(int count);
    void OnRewarded();
    void OnRewardNotShown();
};
