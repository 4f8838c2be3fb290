#pragma once
// The catch popup: the fish's icon, then its name and weight. The name is a localisation term, so after
// every change of language the text reads the new translation followed by the same weight suffix.
#include <string>

#include "engine/assets/Template.h"
#include "engine/core/Ref.h"
#include "framework/Popup/UiCanvas.h"
#include "ui/Reward/IRewardFishPopup.h"

namespace engine {
class Button;
class Image;
class Localize;
class Text;
}  // namespace engine

class IDataFish;

class RewardUi : public UiCanvas, public IRewardFishPopup {
public:
    // Design time.
    engine::Ref<engine::Image> rewardImg;
    engine::Ref<engine::Text> rewardInfoTxt;
    engine::Ref<engine::Button> closeBtn;

    // State.
    IDataFish* dataFish = nullptr;                    // fetched on wake
    engine::Ref<engine::Localize> localizeComponent;  // the one on rewardInfoTxt, when there is one
    std::string extraString;                          // " - {0} Kg" of the fish last shown

    void Init(engine::Action action, engine::Action _actionOnClose) override;
    // Fills the popup for a fish; an unknown id is logged and changes nothing.
    void GetReward(int IdFish) override;
    void OnClose();

    // The popup on a wooden panel (RewardUiTemplate.cpp).
    static engine::TemplatePtr CreateTemplate();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // Runs while a translation is being applied to the text: appends the weight suffix.
    void OnLocalize(std::string& translation);
};
