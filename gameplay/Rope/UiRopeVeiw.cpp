#include "gameplay/Rope/UiRopeVeiw.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void UiRopeVeiw::Init() {
    UpdateVeiw(0, 0);
}

void UiRopeVeiw::OnChangeRopeLength(float _curent, float max) {
    UpdateVeiwTween(_curent, max);
}

void UiRopeVeiw::UpdateVeiwTween(float _curent, float max) {
    tweenUpdateVeiw.Kill();
    // A length that is not a number would stick on the panel: it reads as none.
    const float length = std::isfinite(_curent) ? _curent : 0.0f;
    const float target = std::min(length, max);
    engine::Ref<UiRopeVeiw> self(this);
    tweenUpdateVeiw = engine::Tweens::Value(current, target, TIME_TWEEN, [self, max](float value) {
                          if (UiRopeVeiw* view = self.Get()) view->UpdateVeiw(value, max);
                      }).SetTarget(this);
}

void UiRopeVeiw::UpdateVeiw(float _curent, float max) {
    current = _curent;
    if (engine::Image* bar = imgFillBar.Get()) bar->SetFillAmount(max > 0 ? _curent / max : 0.0f);
    if (engine::Text* text = textLength.Get()) text->text = FormatLength(_curent);
}

std::string UiRopeVeiw::FormatLength(float length) {
    // nearbyint rounds halves to even in the default rounding mode; + 0.0 turns -0 into 0.
    const double tenths = std::nearbyint(static_cast<double>(length * 10.0f)) / 10.0 + 0.0;
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof(buffer), tenths);
    if (ec != std::errc()) return "0m";
    return std::string(buffer, end) + "m";
}
