#pragma once
// A scene's switch for the native banner and the open-game native popup, applied once when it starts:
// the banner is hidden when the ads are removed or the SDK banner is chosen, and the popup opens when the
// remote configuration asks for it and the launch has not shown it yet. Create it before the banner, so
// that a banner it hides never starts and never takes an ad.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class BannerNativeManager : public engine::Component {
public:
    engine::Ref<engine::GameObject> bannerNative;  // the native banner's object
    engine::Ref<engine::GameObject> popupNative;   // the popup's object, inactive until shown here

protected:
    void Start() override;
};
