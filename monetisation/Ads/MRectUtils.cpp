#include "monetisation/Ads/MRectUtils.h"

#include "engine/render/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "monetisation/Sdk/MediationSdk.h"

namespace {
constexpr float kHorizontalShift = -130.0f;
constexpr float kEditorDpi = 2.75f;
}  // namespace

float MRectUtils::GetDPI() {
    return IMediationSdk::Current().GetScreenDensity();
}

engine::Vector2 MRectUtils::GetScreenAnchorPosition(engine::Vector2 anchoredPosition,
                                                    const engine::CanvasScaler* scaler) {
    // The SDK's screen is the logical one: the desktop window only previews it at another size.
    const float W = engine::Screen::Width();
    const float H = engine::Screen::Height();
    // Pixels per canvas unit across and down: the reference resolution's, W/rx and H/ry, where the canvas
    // matches the width and the height (both are the scaler's at the reference aspect); the scaler's own
    // on any other screen shape, so that the slot's offset from the centre keeps its length on screen.
    const float acrossScale = W / (scaler ? scaler->referenceResolution.x : engine::Screen::kReferenceWidth);
    float scaleX = acrossScale;
    float scaleY = H / engine::Screen::kReferenceHeight;
    if (scaler) scaleX = scaleY = scaler->ComputeScale({W, H});
    // The shift left is the editor's (-130 / 2.75 pixels of a screen 1080 wide), at the canvas's size beside
    // the screen's width: the slots put their mark that far right of the slot, so the rectangle lands on it
    // whatever the density and the screen's shape.
    const float x =
        W / 2 + anchoredPosition.x * scaleX + (kHorizontalShift / kEditorDpi) * (scaleX / acrossScale);
    const float y = H / 2 - anchoredPosition.y * scaleY;
    return {x, y};
}

engine::Vector2 MRectUtils::GetMRecPosFromUI(engine::RectTransform* adPlaceRect,
                                             const engine::CanvasScaler* scaler) {
    const engine::Vector2 anchored = adPlaceRect ? adPlaceRect->AnchoredPosition() : engine::Vector2{};
    const engine::Vector2 screen = GetScreenAnchorPosition(anchored, scaler);
    const float dpi = GetDPI();
    return {screen.x / dpi, screen.y / dpi};
}
