#pragma once
// The button that opens the remove-ads offer. It is gone once the ads are removed: at its start when
// they already are, and as soon as a purchase or a restore removes them.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/EventBus/GameEvent.h"

namespace engine {
class Button;
}

class IDataGame;
class IPopupSerive;

class RemoveAdsButton : public engine::Component {
public:
    // Design time.
    engine::Ref<engine::Button> removeAdsBtn;

    IPopupSerive* popupSerive = nullptr;
    IDataGame* dataGame = nullptr;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnClick();
    void OnRemovedAds(const GameEvent::OnRemovedAds& evt);

    bool listening_ = false;  // the click and bus listeners were added
};
