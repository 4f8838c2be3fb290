/*
 * Fills the catch popup from a fish record and keeps the weight behind the name in whatever
 * language is applied. GetReward stores the suffix in extraString and sets the name's term;
 * OnLocalize, hooked up on waking, appends that suffix to each translation passed to it. Closing
 * hides the popup and then asks for an interstitial.
 */
#include "ui/Reward/RewardUi.h"

#include <charconv>

#include "data/Services/IDataFish.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Str.h"
#include "engine/l10n/Localize.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Services/ServiceLocator.h"
#include "monetisation/Ads/AdsManager.h"

namespace {
// The shortest text that reads back as the same float, without an exponent: 1.2f reads "1.2", 6 "6".
std::string FloatText(float value) {
    // Fixed notation of a finite float fits: the largest has 39 digits before the point, and the
    // tiniest need fewer than 50 characters. to_chars writes no terminating zero, so the string is
    // cut at result.ptr.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    return std::string(buffer, result.ptr);
}
}  // namespace

void RewardUi::Awake() {
    dataFish = ServiceLocator::TryGet<IDataFish>();
    // The text needs its Localize by now: it is looked up only here, and without it no listener is
    // added and GetReward sets no term.
    if (engine::Text* text = rewardInfoTxt.Get()) localizeComponent = text->GetComponent<engine::Localize>();
    if (engine::Localize* localize = localizeComponent.Get())
        localize->AddLocalizeListener(engine::Localize::LocalizeListener::Bind(this, &RewardUi::OnLocalize));
}

void RewardUi::Start() {
    UiCanvas::Start();
    if (engine::Button* close = closeBtn.Get())
        close->onClick.AddListener(engine::Action::Bind(this, &RewardUi::OnClose));
}

void RewardUi::OnDestroy() {
    if (engine::Localize* localize = localizeComponent.Get())
        localize->RemoveLocalizeListener(
            engine::Localize::LocalizeListener::Bind(this, &RewardUi::OnLocalize));
    if (engine::Button* close = closeBtn.Get())
        close->onClick.RemoveListener(engine::Action::Bind(this, &RewardUi::OnClose));
}

void RewardUi::Init(engine::Action action, engine::Action _actionOnClose) {
    UiCanvas::Init(std::move(action), std::move(_actionOnClose));
}

void RewardUi::GetReward(int IdFish) {
    // The service may have registered after this popup woke.
    if (!dataFish) dataFish = ServiceLocator::TryGet<IDataFish>();
    const DataFishConfig* record = dataFish ? dataFish->GetFishConfig(IdFish) : nullptr;
    // Returning before the first write keeps icon, text and suffix of one fish together.
    if (!record) {
        engine::Log::Error("[RewardUi] No fish record for id " + std::to_string(IdFish) +
                           "; the popup is not filled");
        return;
    }
    if (engine::Image* image = rewardImg.Get())
        image->sprite = record->Icon.empty() ? nullptr : engine::Sprites::Get(record->Icon);
    // Set before SetTerm, because OnLocalize reads it when the new translation is applied; the
    // other way round the new name could get the last fish's weight.
    extraString = engine::Str::Format(" - {0} Kg", FloatText(record->pounds));
    // For a fishName of "Carp" and 1.2 pounds this reads "Carp - 1.2 Kg". It is what stays on
    // screen when the text has no Localize.
    if (engine::Text* text = rewardInfoTxt.Get()) text->text = record->fishName + extraString;
    if (engine::Localize* localize = localizeComponent.Get())
        localize->SetTerm("FishData/Data/Fish/" + record->fishName + "/Name");
}

// The string is changed in place, so the caller's own translation gets the suffix.
void RewardUi::OnLocalize(std::string& translation) {
    if (!rewardInfoTxt || !localizeComponent) return;
    translation += extraString;
}

void RewardUi::OnClose() {
    Show(false);
    AdsManager::Instance()->ShowInter(TypeAdsInter::Trigger, nullptr);
}
