#pragma once
// Two status lights of a native-ad view, shown in test mode only: green when on, red when off.
#include "engine/assets/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

class TirvaneNativeAdsStatus : public engine::Component {
public:
    engine::Ref<engine::Image> impressionNotice;  // a paid impression came in
    engine::Ref<engine::Image> ClickNotice;       // nothing turns it on

    void SetImpressionNotice(bool value);
    void SetClickNotice(bool value);

    // Two round lights side by side, 96 x 40 (TirvaneNativeAdsStatusTemplate.cpp).
    static engine::TemplatePtr CreateTemplate();
};
