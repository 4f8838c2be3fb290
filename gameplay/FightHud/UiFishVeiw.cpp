/*
 * Shows one fish's name, weight and health, and animates the two health bars. Init stores the fish
 * and fills everything at once; later health reports go through OnChangeHealth, which lets
 * UpdateVeiwHealth bound the value and write the texts, then tweens both bars to the new fraction.
 * The stored config is what lets a language change rebuild the name without a new Init.
 */
#include "gameplay/FightHud/UiFishVeiw.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/Delegate.h"
#include "engine/core/Log.h"
#include "engine/l10n/Localization.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

// The shortest text that reads back as the same number ("12.5", "0.7", "300").
template <typename T>
std::string GeneralNumber(T value) {
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof(buffer), value + T(0));  // -0 reads 0
    if (ec != std::errc()) return "0";
    return std::string(buffer, end);
}

}  // namespace

void UiFishVeiw::Start() {
    UiCanvas::Start();
    languageListener_ = engine::Localization::AddLanguageChangedListener(
        engine::Action::Bind(this, &UiFishVeiw::UpdateLocalize));
}

void UiFishVeiw::OnDestroy() {
    // Zero stands for no listener, so a panel destroyed before Start has nothing to remove.
    if (languageListener_ != 0) engine::Localization::RemoveLanguageChangedListener(languageListener_);
    languageListener_ = 0;
}

std::string UiFishVeiw::NameTerm(const DataFishConfig& dataFishConfig) {
    return "FishData/Data/Fish/" + dataFishConfig.fishName + "/Name";
}

void UiFishVeiw::Init(const DataFishConfig& dataFishConfig) {
    config = dataFishConfig;
    UpdateVeiwDes(engine::Localization::GetTranslation(NameTerm(*config)), config->pounds);
    UpdateVeiwHealth(config->maxHp, config->maxHp, true);
}

void UiFishVeiw::UpdateVeiwDes(const std::string& name, float pounds) {
    if (engine::Text* text = textDesFish.Get()) text->text = name + " - " + GeneralNumber(pounds) + " kg";
}

void UiFishVeiw::UpdateLocalize() {
    // The language can change before a fish is set; there is no name to rewrite then.
    if (!config) return;
    UpdateVeiwDes(engine::Localization::GetTranslation(NameTerm(*config)), config->pounds);
}

void UiFishVeiw::UpdateVeiwHealth(double _current, double max, bool hasSetAnim) {
    // NaN needs its own test because it compares false with everything, and std::clamp below needs
    // an upper bound that is not under 0.
    if (std::isnan(max) || max < 0) {
        engine::Log::Error("UiFishVeiw: refused a negative max health (" + GeneralNumber(max) + ")");
        return;
    }
    // NaN health counts as 0, and overkill stops there: -20 of 300 shows 0.
    current = std::clamp(std::isnan(_current) ? 0.0 : _current, 0.0, max);
    if (engine::Text* text = textCurrentHealth.Get()) text->text = GeneralNumber(current);
    if (engine::Text* text = textMaxHealth.Get()) text->text = GeneralNumber(max);
    if (!hasSetAnim) return;
    const float fill = max > 0 ? static_cast<float>(current / max) : 0.0f;
    SetFill(imgFillHealthColor.Get(), fill);
    SetFill(imgFillHealthWhite.Get(), fill);
}

void UiFishVeiw::OnChangeHealth(double _current, double max) {
    UpdateVeiwHealth(_current, max, false);
    // UpdateVeiwHealth has refused this report and left `current` alone, so the bars must stay as
    // they are too.
    if (std::isnan(max) || max < 0) return;
    // The last hit's tweens are completed before new ones start on the same bars.
    tweenRed.Complete();
    tweenWhite.Complete();
    // 75 of 300 gives 0.25; a max of 0 gives an empty bar instead of a division by zero.
    const float fill = max > 0 ? static_cast<float>(current / max) : 0.0f;

    auto tweenFill = [this](const engine::Ref<engine::Image>& bar, float end, float duration) {
        engine::Image* image = bar.Get();
        if (!image) return engine::TweenHandle();
        // The callbacks hold the reference, not the raw pointer, and look the bar up at each step,
        // so an image destroyed during the tween is skipped.
        return engine::Tweens::To([bar] { return bar ? bar->FillAmount() : 0.0f; },
                                  [bar](float value) {
                                      if (engine::Image* target = bar.Get()) target->SetFillAmount(value);
                                  },
                                  end, duration)
            .SetTarget(image);
    };
    tweenRed = tweenFill(imgFillHealthColor, fill, TIME_TWEEN_RED);
    tweenWhite = tweenFill(imgFillHealthWhite, fill, TIME_TWEEN_WHITE).SetDelay(DELAY_TWEEN_WHITE);
}

void UiFishVeiw::SetFill(engine::Image* image, float fill) {
    if (image) image->SetFillAmount(fill);
}
