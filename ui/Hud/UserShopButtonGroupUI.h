#pragma once
// The HUD's three shop buttons (characters, rods, fish) and the worth of the fish held, with a dot on the
// group while the inventory holds any fish. The open requests are not awaited: a popup opens once its
// template has loaded, and a failed request is logged by the task runner.
#include "engine/assets/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/Popup/TypePopup.h"

namespace engine {
class Button;
class GameObject;
class LocalizeParams;
class Text;
}  // namespace engine

class IDataGame;
class IPopupSerive;

class UserShopButtonGroupUI : public engine::Component {
public:
    static constexpr const char* kParameter = "0";  // the worth in the caption

    // Design time.
    engine::Ref<engine::Button> fishingBuddyBtn;  // the character shop
    engine::Ref<engine::Button> fishingRodBtn;
    engine::Ref<engine::Button> fishingShopBtn;  // the fish shop
    engine::Ref<engine::Text> totalAccumulatedCoinTxt;
    engine::Ref<engine::GameObject> objNoti;  // the dot

    // State.
    IPopupSerive* popupSerive = nullptr;
    IDataGame* dataGame = nullptr;
    engine::Ref<engine::LocalizeParams> localizationAccumulatedCoin;  // on totalAccumulatedCoinTxt, if any

    void OnUpdateChangeFish(int fishId, int amount);
    void UpdateAccumulatedCoinText();

    // Three round buttons over the worth line (UserShopButtonGroupUITemplate.cpp).
    static engine::TemplatePtr CreateTemplate();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Open(TypePopup typePopup);
    void OnFishingBuddyClick();
    void OnFishingRodClick();
    void OnFishingShopClick();
    bool started_ = false;
};
