#pragma once
// How each map looks and where its places are. Positions are in the map's own frame drawn with the water on
// the right (x > 0 is water, the shore runs along x = 0); the template mirrors x for a map whose water lies
// on the left.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Rect.h"

struct MapProp {
    std::string sprite;
    engine::Vector2 position;
    float scale = 1;
    bool flip = false;  // mirrored, on top of the map's own mirroring
    int order = 0;      // the sorting order
};

// A darkening of the far water, from `fromX` out to the map's end.
struct MapDeepWater {
    float fromX = 0;
    engine::Color color;
};

struct MapLook {
    std::string key;
    std::string groundTile, waterTile, shore, pier;
    engine::Color background;    // the camera's clear colour, the far water's
    std::vector<MapProp> props;  // from the map prop table (MapPropTable)
    std::vector<MapDeepWater> deepWater;
    std::string farBankTile;  // the river's far bank, when it has one
    float farBankX = 0;

    // The look of map `mapId`, its props read from the map prop table; ids past the table take the first
    // map's.
    static MapLook For(int mapId);
};

// The layout every map shares. The places a player walks to lie where the follow camera shows them whole
// and clear of the HUD, on a 9:16 screen and on a tall 9:19.5 one: below the counters and shop buttons at
// the top, beside the joystick and the fishing button at the bottom.
namespace MapLayout {
// The whole map: ground on the land side, water on the other. The cameras never show past it.
inline constexpr engine::Rect kBounds = engine::Rect::MinMax(-16, -13, 20, 13);
// Where the player can walk on land: walls stand at its land edge, top and bottom. The follow camera stops
// at the map's bounds; from these walls the avatar still stands clear of the HUD.
inline constexpr engine::Rect kWalk = engine::Rect::MinMax(-12.8f, -6.8f, 20, 3.0f);
// The pier: a walkway from the shore into the water, its deck spanning these x and y.
inline constexpr float kPierRootX = -0.6f;
inline constexpr float kPierEndX = 3.4f;
inline constexpr float kPierHalfWidth = 1.0f;
// The fishing spot lies beyond the pier's end, so that the walk to it (which stops 2 units short) ends on the
// deck near the end.
inline constexpr engine::Vector2 kSpot{kPierEndX + 1.2f, 0};
// The fishing zone covers the deck over the water.
inline constexpr engine::Rect kZone = engine::Rect::MinMax(0.3f, -kPierHalfWidth, kPierEndX, kPierHalfWidth);
// The spawn point stands level with the pier, so that the walk onto it is straight across and the follow
// camera, which keeps the avatar at the view's centre, shows the places at the same height all the way from
// the spawn point to the pier's end.
inline constexpr engine::Vector2 kSpawn{-3.5f, 0};
// The parked car, beyond the view from the spawn point, at the land's edge (the dialog object's foot).
inline constexpr engine::Vector2 kCar{-12.4f, -0.2f};
// Where caught fish land: the open ground above the pier's root, up to 3 units above or below.
inline constexpr engine::Vector2 kFishLanding{-1.6f, 2.6f};
// The first mission giver stands below and left of the spawn point, whole in the view from there and far
// enough from the shore that from the pier's end it lies wholly out of the view; a second one kNextGiver
// beyond it, low at the land's edge, out of the view from the spawn point. Where the view stops at the map's
// bottom on the walk to it, that one stands between the top panels and the joystick and fishing button.
// kGiver and kNextGiver place the space they take up as drawn with the bubble opening to the right
// (kGiverDrawn, from a giver's feet); the template mirrors that space with the map and opens the bubbles
// within it, the first one away from the water and the second towards the middle, so that on both sides
// the first bubble stays clear of the settings button on the water side.
inline constexpr engine::Vector2 kGiver{-6.95f, -3.8f};
inline constexpr engine::Vector2 kNextGiver{-6.65f, -0.4f};
inline constexpr engine::Rect kGiverDrawn = engine::Rect::MinMax(-0.9f, 0, 4.5f, 3.9f);
// On screens squatter than 3:2 the view is far wider than the map's places were laid out for: there the
// spawn point is the same, the first giver stands at the land's edge, whole in the view from the spawn point
// and out of the view from the pier's end, the second one right above it (its bubble opening the same way),
// and the car below the spawn point, clear of the walk to the givers and whole in all three views. The
// template picks these when it builds the map. There the HUD follows the screen's height (100 canvas units a
// world unit beside the follow camera), and the joystick's and the fishing button's tops come down
// kSquatControlDrop canvas units, so that the two givers fit between them and the panels at the top.
inline constexpr engine::Vector2 kSquatGiver{-11.65f, -4.45f};
inline constexpr engine::Vector2 kSquatNextGiver{0, 3.93f};
inline constexpr engine::Vector2 kSquatCar{-4.3f, -4.4f};
inline constexpr float kSquatControlDrop = 68;
inline constexpr float kCompanionOffsetX = -1.2f;  // behind the player, away from the water
inline constexpr float kCompanionStartX = -1.9f;   // where it stands at the start, beside the spawn point
}  // namespace MapLayout
