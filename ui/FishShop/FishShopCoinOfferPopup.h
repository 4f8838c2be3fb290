#pragma once
// The offer after a single fish sale: the fish's price once more for a rewarded ad. With the offer, the
// no-thanks button appears only after delayTimeShow seconds of game time; without it (today's rewarded
// sales are used up) a plain close button stands in its place. Closing without the ad asks for a
// triggered interstitial; the ad's completion pays, closes and refreshes the shop beneath (the ad may have
// been today's last rewarded sale), with no interstitial after it.
#include <cstdint>
#include <string>

#include "engine/assets/Template.h"
#include "engine/core/Ref.h"
#include "engine/task/CancelToken.h"
#include "engine/task/Task.h"
#include "framework/Popup/UiCanvas.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

class IDataCoin;
class IDataFish;
class IDataGame;
class ISoundService;
class PopupFishShop;

class FishShopCoinOfferPopup : public UiCanvas {
public:
    static constexpr const char* kAdPlacement = "x2_coin_sell_fish";

    // Design time.
    engine::Ref<engine::Image> rewardImg;
    engine::Ref<engine::Text> rewardInfoTxt;
    engine::Ref<engine::Text> priceInfoTxt;
    engine::Ref<engine::Button> claimBtn;   // no thanks
    engine::Ref<engine::Button> claimBtn2;  // the close button when no ad is offered
    engine::Ref<engine::Button> adClaimBtn;
    engine::Ref<engine::GameObject> buttonGroup;  // holds the ad offer's buttons
    float delayTimeShow = 3;                      // seconds of game time before no-thanks shows

    // State.
    IDataCoin* dataCoin = nullptr;
    IDataFish* dataFish = nullptr;
    ISoundService* soundService = nullptr;
    IDataGame* dataGame = nullptr;
    int64_t coinEarn = 0;                      // what the ad pays
    engine::Ref<PopupFishShop> popupFishShop;  // the shop beneath, refreshed once the ad has paid

    void GetInfo(int IdFish);
    void CheckShowAdButton(bool isShowAd);
    void OnClaim();
    void OnAdClaim();

    // The offer on a wooden panel (FishShopCoinOfferPopupTemplate.cpp).
    static engine::TemplatePtr CreateTemplate();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void FetchServices();
    // Writes the offered fish's name in the current language, as the shop's rows name it.
    void ShowFishName();
    engine::Task<> ShowClaimLater(engine::Ref<engine::Button> claim);

    std::string fishName_;  // the offered fish's record name; empty without a record
    bool hasClaimBtn2Listener_ = false;
    engine::CancelToken claimDelay_ = engine::CancelToken::None();  // the wait before no-thanks shows
};
