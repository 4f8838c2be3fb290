#pragma once
// The hooked fish's panel: its name and weight, its health as text and as a two-layer bar. A hit moves the
// coloured bar to the new health in 0.15 s and the white bar behind it 0.15 s later, so the white trail
// shows the last hits. The shown health stays within [0, max]. A language change rewrites the name.
// While hidden the panel still takes the health updates.
#include <optional>
#include <string>

#include "data/Fish/DataFishConfig.h"
#include "engine/assets/Template.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "framework/Popup/UiCanvas.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class UiFishVeiw : public UiCanvas {
public:
    static constexpr float TIME_TWEEN_RED = 0.15f;
    static constexpr float TIME_TWEEN_WHITE = 0.15f;
    static constexpr float DELAY_TWEEN_WHITE = 0.15f;

    // Design time.
    engine::Ref<engine::Text> textDesFish;  // name and weight
    engine::Ref<engine::Text> textCurrentHealth;
    engine::Ref<engine::Text> textMaxHealth;
    engine::Ref<engine::Image> imgFillHealthColor;
    engine::Ref<engine::Image> imgFillHealthWhite;  // trails the coloured bar

    // State.
    std::optional<DataFishConfig> config;  // the fish shown
    double current = 0;                    // the health shown, within [0, max]
    engine::TweenHandle tweenRed;
    engine::TweenHandle tweenWhite;

    using UiCanvas::Init;  // the popup's own stays callable beside this one
    void Init(const DataFishConfig& dataFishConfig);
    // The fish's health report.
    void OnChangeHealth(double _current, double max);
    // A negative max is refused with a logged error.
    void UpdateVeiwHealth(double _current, double max, bool hasSetAnim);
    void UpdateVeiwDes(const std::string& name, float pounds);
    void UpdateLocalize();
    // Part of the panel's interface; the bars are tweened by OnChangeHealth.
    void UpdateVeiwHealthTween(float /*_current*/, float /*max*/) {}

    // The fish's localised name term: "FishData/Data/Fish/<fishName>/Name".
    static std::string NameTerm(const DataFishConfig& dataFishConfig);

    // A dark panel with the name over a red bar and the health figures, for the 1080 x 1920 reference
    // (UiFishVeiwTemplate.cpp).
    static engine::TemplatePtr CreateTemplate();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void SetFill(engine::Image* image, float fill);

    int languageListener_ = 0;
};
