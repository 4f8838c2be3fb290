#pragma once
// The native banner at the bottom of a scene's screen and the open-game native popup over it, on a canvas
// of their own above the scene's UI and below the popups, with the manager that hides the banner when the
// ads are removed (or the SDK banner is chosen) and opens the popup once per launch.
class BannerNativeManager;

class NativeAdPlacement {
public:
    static constexpr int kCanvasOrder = 450;  // over the HUD, under the popup service's canvas (500)

    // The banner is drawn at `bannerScale` (a scene whose controls reach down to the banner's height takes
    // it smaller).
    static BannerNativeManager* Create(float bannerScale = 1);
};
