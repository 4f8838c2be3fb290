#pragma once
// The HUD panel of the line length: the length in metres, one decimal at most ("0.7m"), and a bar filled
// against the rod's line length. A new length tweens the shown value there in 0.1 s; the shown length
// never goes past the line length.
#include <string>

#include "engine/assets/Template.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "framework/Popup/UiCanvas.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class UiRopeVeiw : public UiCanvas {
public:
    static constexpr float TIME_TWEEN = 0.1f;

    // Design time.
    engine::Ref<engine::Text> textLength;
    engine::Ref<engine::Image> imgFillBar;

    // State.
    float current = 0;  // the length shown now
    engine::TweenHandle tweenUpdateVeiw;

    using UiCanvas::Init;  // the popup's own stays callable beside this one
    // Shows 0m and an empty bar.
    void Init();
    // The rope's report: the shown length and the rod's line length.
    void OnChangeRopeLength(float _curent, float max);
    void UpdateVeiwTween(float _curent, float max);
    void UpdateVeiw(float _curent, float max);

    // "12.5m": the length rounded to one decimal (halves to the even neighbour), no trailing zeros.
    static std::string FormatLength(float length);

    // A dark pill with the length over a green bar, for the 1080 x 1920 reference (UiRopeVeiwTemplate.cpp).
    static engine::TemplatePtr CreateTemplate();
};
