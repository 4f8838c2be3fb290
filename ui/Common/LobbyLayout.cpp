#include "ui/Common/LobbyLayout.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Rect.h"
#include "engine/render/Screen.h"
#include "ui/Common/CanvasResolution.h"
#include "ui/Common/HudCountersFit.h"
#include "ui/Common/SafeAreaUi.h"

namespace {

// The shop buttons shrink no further: on a screen too squat for them they would rather overlap.
constexpr float kMinShopsScale = 0.5f;

// Moves a rect placed by anchored position; through its SafeAreaUi, if it has one, so that the safe
// area's inset keeps applying from the new place.
void Move(engine::RectTransform& rect, engine::Vector2 position) {
    if (auto* safe = rect.GetGameObject()->GetComponent<SafeAreaUi>())
        safe->SetBaseAnchoredPosition(position);
    else
        rect.SetAnchoredPosition(position);
}

void Scale(engine::RectTransform* rect, float scale) {
    if (rect) rect->SetLocalScale({scale, scale, 1});
}

}  // namespace

LobbyLayout::Placement LobbyLayout::Arrange(engine::Vector2 canvas, float safeBottom, float safeTop) const {
    engine::RectTransform* play = playBtn.Get();
    engine::RectTransform* shopGroup = shops.Get();
    const engine::Vector2 playSize = play ? play->Size() : engine::Vector2{};
    const engine::Vector2 shopsSize = shopGroup ? shopGroup->Size() : engine::Vector2{};
    const float canvasMiddle = canvas.y / 2;
    const float safeMiddle = (safeBottom + safeTop) / 2;

    // The reference layout, in canvas units from the bottom edge.
    const float playY = canvasMiddle + playPosition.y;
    const float shopsY = safeMiddle + shopsPosition.y;
    const float stackBottom = playY - playSize.y / 2;
    const float stackTop = shopsY + shopsSize.y / 2;
    const float gap = (shopsY - shopsSize.y / 2) - (playY + playSize.y / 2);

    // The band the buttons keep within.
    const float low = sceneTop + margin;
    const float high = safeTop - topReach - margin;
    if (stackBottom >= low && stackTop <= high) return {playPosition, shopsPosition, 1};
    const float band = high - low;
    if (shopsSize.y <= 0 || shopsSize.x <= 0) return {playPosition, shopsPosition, 1};

    const float stacked = std::min(1.0f, (band - gap - playSize.y) / shopsSize.y);
    const float sideBySide =
        std::min({1.0f, band / shopsSize.y, (canvas.x - 3 * margin - playSize.x) / shopsSize.x});
    Placement placement;
    if (stacked >= sideBySide) {
        // Moved as little as it takes into the band (filling it once the shop buttons shrink).
        placement.shopsScale = std::max(stacked, kMinShopsScale);
        const float height = placement.shopsScale * shopsSize.y + gap + playSize.y;
        const float middle = engine::Clamp((stackBottom + stackTop) / 2, low + height / 2, high - height / 2);
        placement.play = {playPosition.x, middle - height / 2 + playSize.y / 2 - canvasMiddle};
        placement.shops = {shopsPosition.x,
                           middle + height / 2 - placement.shopsScale * shopsSize.y / 2 - safeMiddle};
    } else {
        // The shop buttons on the left, the play button on the right, the pair in the middle of the band.
        placement.shopsScale = std::max(sideBySide, kMinShopsScale);
        const float width = placement.shopsScale * shopsSize.x + margin + playSize.x;
        const float middle = (low + high) / 2;
        placement.play = {width / 2 - playSize.x / 2, middle - canvasMiddle};
        placement.shops = {-width / 2 + placement.shopsScale * shopsSize.x / 2, middle - safeMiddle};
    }
    return placement;
}

void LobbyLayout::Start() {
    if (!scaler.Get()) engine::Log::Error("LobbyLayout: no canvas scaler set on '" + GetName() + "'");
    Apply();
}

void LobbyLayout::Update() {
    if (screenRevision_ != engine::Screen::Revision()) Apply();
}

void LobbyLayout::Apply() {
    screenRevision_ = engine::Screen::Revision();
    engine::CanvasScaler* canvasScaler = scaler.Get();
    if (!canvasScaler) return;
    const engine::Vector2 screen{engine::Screen::Width(), engine::Screen::Height()};
    const float scale = canvasScaler->ComputeScale(screen);
    if (scale <= 0) return;
    const engine::Vector2 canvas{screen.x / scale, screen.y / scale};
    const engine::Rect safe = engine::Screen::SafeArea();

    const Placement placement = Arrange(canvas, safe.y / scale, safe.yMax() / scale);
    if (engine::RectTransform* play = playBtn.Get()) Move(*play, placement.play);
    if (engine::RectTransform* shopGroup = shops.Get()) {
        Move(*shopGroup, placement.shops);
        Scale(shopGroup, placement.shopsScale);
    }

    // The beach scene lifted onto the banner's room, its top kept.
    const float bannerRoom =
        CanvasResolution::SquatBannerRoom() > 0 ? CanvasResolution::kBannerRoom / scale : 0;
    const float lift = std::max(0.0f, bannerRoom + margin - characterPosition.y);
    const float reach = sceneTop - characterPosition.y;
    const float sceneScale = reach > 0 ? std::max(0.0f, reach - lift) / reach : 1;
    const float narrow = HudCountersFit::NarrowScale(*canvasScaler);
    if (engine::RectTransform* rect = character.Get()) {
        Move(*rect, {characterPosition.x * narrow, characterPosition.y + lift});
        Scale(rect, characterScale * sceneScale);
    }
    if (engine::RectTransform* rect = car.Get()) Move(*rect, {carPosition.x, carPosition.y + lift});
    Scale(carImage.Get(), sceneScale);
}
