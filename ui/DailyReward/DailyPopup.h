#pragma once
// The daily reward popup: seven day cells, the plain claim and the rewarded-ad claim (coins doubled, or
// the day's bonus coins with a rod). Each opening fills the cells in from the reward table; every change
// of the daily state refreshes the marks, the bonus text and the claim buttons, which show only while a
// claim is allowed. The popup stays open after a claim.
//
// A claim pays only while the daily manager allows it and the service that pays is there, so a stale
// button or a second ad completion never pays twice, and nothing is stored as claimed unpaid.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/assets/Template.h"
#include "engine/core/Ref.h"
#include "framework/EventBus/GameEvent.h"
#include "framework/Popup/UiCanvas.h"
#include "ui/DailyReward/DailyRewardData.h"
#include "ui/DailyReward/DailyRewardResolved.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class DailyElement;
class IDataCoin;
class IDataGame;
class IDataRod;
class ISoundService;

class DailyPopup : public UiCanvas {
public:
    static constexpr int kDays = 7;
    static constexpr const char* kAdPlacement = "daily_reward";

    // Design time.
    std::shared_ptr<const DailyRewardData> data;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Button> claimButton;
    engine::Ref<engine::Button> adClaimButton;
    std::array<engine::Ref<DailyElement>, kDays> elements;  // day i + 1 at index i
    engine::Ref<engine::Text> bonusTxt;

    // State.
    IDataGame* dataGame = nullptr;
    ISoundService* soundService = nullptr;
    IDataRod* dataRod = nullptr;
    IDataCoin* dataCoin = nullptr;
    std::optional<DailyRewardItem> item;  // the current day's record
    DailyRewardResolved finalReward;

    // A show also fills the cells in.
    void Show(bool _isShow) override;
    // Refreshes the cells' marks, the bonus text and the claim buttons.
    void CheckEmelent();
    void OnClaim();
    void OnAdClaim();
    void GiveNormalReward();
    void GiveAdsReward();
    void OnClose();

    // The popup on a wooden panel with its seven cells and two claim buttons (DailyPopupTemplate.cpp).
    static engine::TemplatePtr CreateTemplate();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnUpdateDaily(const GameEvent::OnUpdateDaily&);
    // Whether the current day's reward may be paid now; logs why not.
    bool CanPay(const char* claim);
    bool listening_ = false;
};
