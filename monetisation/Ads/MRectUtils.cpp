#include "monetisation/Ads/MRectUtils.h"

#include "engine/render/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "monetisation/Sdk/MediationSdk.h"

namespace {
constexpr float kHorizontalShift = -130.0f;  // density-independent units
}

float MRectUtils::GetDPI() {
    return IMediationSdk::Current().GetScreenDensity();
}

engine::Vector2 MRectUtils::GetScreenAnchorPosition(engine::Vector2 anchoredPosition,
                                                    const engine::CanvasScaler* scaler) {
    const float W = engine::Screen::Width() * engine::Screen::PixelScale();
    const float H = engine::Screen::Height() * engine::Screen::PixelScale();
    const engine::Vector2 reference =
        scaler ? scaler->referenceResolution
               : engine::Vector2{engine::Screen::kReferenceWidth, engine::Screen::kReferenceHeight};
    const float x = W / 2 + anchoredPosition.x * (W / reference.x) + (kHorizontalShift / GetDPI());
    const float y = H / 2 - anchoredPosition.y * (H / reference.y);
    return {x, y};
}

engine::Vector2 MRectUtils::GetMRecPosFromUI(engine::RectTransform* adPlaceRect,
                                             const engine::CanvasScaler* scaler) {
    const engine::Vector2 anchored = adPlaceRect ? adPlaceRect->AnchoredPosition() : engine::Vector2{};
    const engine::Vector2 screen = GetScreenAnchorPosition(anchored, scaler);
    const float dpi = GetDPI();
    return {screen.x / dpi, screen.y / dpi};
}
