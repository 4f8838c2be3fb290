// The layout of every content map: the avatar fishes from the pier's deck, a caught fish lands on open
// ground beside it, the companion walks behind the player and draws behind it, and the props leave the
// player's places free (the pier, the car, the landing ground, the clearing for a character).
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "MapWorldFixture.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/assets/Assets.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"
#include "gameplay/Fish/FishBase.h"
#include "gameplay/SceneFlow/MapLook.h"
#include "gameplay/World/NPCController.h"

namespace world_test {
namespace {

// The map records of the content (id and water side are what the layout depends on).
std::vector<DataMapConfig> ContentMaps() {
    std::ifstream file(engine::Assets::ContentRoot() / "data" / "maps.json");
    const nlohmann::json json = nlohmann::json::parse(file);
    std::vector<DataMapConfig> maps;
    for (const nlohmann::json& entry : json.at("maps")) {
        DataMapConfig map;
        map.mapId = entry.at("mapId").get<int>();
        map.directionMap = static_cast<TypeDirectionMap>(entry.at("directionMap").get<int>());
        maps.push_back(map);
    }
    return maps;
}

// A rectangle given in the water-on-the-right frame, placed on the map of water side `water`.
engine::Rect Placed(const engine::Rect& r, float water) {
    return water > 0 ? r : engine::Rect::MinMax(-r.xMax(), r.yMin(), -r.xMin(), r.yMax());
}

// What a sprite renderer covers in the world (no rotation).
engine::Rect Drawn(const engine::SpriteRenderer& renderer) {
    const engine::Sprite* sprite = renderer.sprite;
    const engine::Transform* t = renderer.GetTransform();
    const engine::Vector3 scale = t->LossyScale();
    const engine::Vector3 p = t->Position();
    const float w = sprite->Width() / sprite->PixelsPerUnit() * std::abs(scale.x);
    const float h = sprite->Height() / sprite->PixelsPerUnit() * std::abs(scale.y);
    const float left = p.x - w * sprite->Pivot().x;
    const float bottom = p.y - h * sprite->Pivot().y;
    return {left, bottom, w, h};
}

std::string Describe(const engine::Rect& r) {
    return "[" + std::to_string(r.xMin()) + ", " + std::to_string(r.xMax()) + "] x [" +
           std::to_string(r.yMin()) + ", " + std::to_string(r.yMax()) + "]";
}

class MapLayoutTest : public MapWorldFixtureOn<testing_support::WorldFixture>,
                      public testing::WithParamInterface<int> {
protected:
    MapLayoutTest() : MapWorldFixtureOn(ContentMaps().at(static_cast<size_t>(GetParam()))) {
        water = this->maps.maps[0].directionMap == TypeDirectionMap::RightWater ? 1.0f : -1.0f;
    }
    // The pier's deck over the water.
    engine::Rect Deck() const {
        return Placed(engine::Rect::MinMax(0, -MapLayout::kPierHalfWidth, MapLayout::kPierEndX,
                                           MapLayout::kPierHalfWidth),
                      water);
    }
    float water = 1;
};

// From anywhere on the deck, the walk to the spot ends on the deck near its end, facing the water, and the
// avatar fishes there without falling in.
TEST_P(MapLayoutTest, TheAvatarFishesFromThePiersEnd) {
    // Walked onto the pier from the shore with the joystick.
    Teleport({-water * 1.5f, 0, 0});
    ASSERT_FALSE(avatar->IsInFishingZone());
    Stick(water, 0);
    for (int i = 0; i < 64 && !avatar->IsInFishingZone(); ++i) StepFrames(1, kStep);
    Release();
    ASSERT_TRUE(avatar->IsInFishingZone());
    for (engine::Vector3 start :
         {Where(), engine::Vector3{water * 1.0f, 0.3f, 0}, engine::Vector3{water * 3.2f, -0.3f, 0}}) {
        SCOPED_TRACE("from " + std::to_string(start.x) + ", " + std::to_string(start.y));
        avatar->CastOut();
        Teleport(start);
        ASSERT_TRUE(avatar->IsInFishingZone());
        avatar->MoveToFishing();
        for (int i = 0; i < 128 && !avatar->hasReachedFishingTarget; ++i) StepFrames(1, kStep);
        ASSERT_TRUE(avatar->hasReachedFishingTarget);
        StepSeconds(1.0, kStep);
        const engine::Vector3 at = Where();
        EXPECT_TRUE(Deck().Contains({at.x, at.y}))
            << at.x << ", " << at.y << " off the deck " << Describe(Deck());
        EXPECT_GT(at.x * water, MapLayout::kPierEndX - 1.5f) << "short of the pier's end";
        EXPECT_TRUE(avatar->IsFishing());
        EXPECT_FALSE(avatar->isDead);
        EXPECT_GT(Facing() * water, 0.0f);
    }
}

// A caught fish jumps onto the open ground beside the pier's root: on land, off the pier and clear of the
// car, wherever the random spread puts it.
TEST_P(MapLayoutTest, ACaughtFishLandsOnOpenGround) {
    engine::Transform* landing = Find("FishLanding");
    ASSERT_NE(landing, nullptr);
    ASSERT_EQ(avatar->charBase->charFishing->getFishDonePos.Get(), landing);
    const engine::Rect car =
        Drawn(*Find("DialogObject")->GetGameObject()->GetComponent<engine::SpriteRenderer>());
    // The whole area the spread can reach, with the room a fish takes.
    constexpr float kFishRoom = 1.0f;
    const engine::Vector3 p = landing->Position();
    const engine::Rect area =
        engine::Rect::MinMax(p.x - kFishRoom, p.y - FishBase::LAND_SPREAD_Y - kFishRoom, p.x + kFishRoom,
                             p.y + FishBase::LAND_SPREAD_Y + kFishRoom);
    EXPECT_FALSE(area.Overlaps(car)) << Describe(area) << " reaches the car " << Describe(car);
    const engine::Rect pier = Placed(engine::Rect::MinMax(MapLayout::kPierRootX, -MapLayout::kPierHalfWidth,
                                                          MapLayout::kPierEndX, MapLayout::kPierHalfWidth),
                                     water);
    EXPECT_FALSE(area.Overlaps(pier)) << Describe(area) << " reaches the pier " << Describe(pier);
    EXPECT_LT((water > 0 ? area.xMax() : -area.xMin()), 0.0f) << "the area reaches the water";

    // A real catch: the fish bites, is caught and lands inside that area.
    Teleport({water * 1.0f, 0, 0});
    avatar->MoveToFishing();
    auto* fishing = dynamic_cast<FishingController*>(map->fishingController.Get());
    ASSERT_NE(fishing, nullptr);
    for (int i = 0; i < 8 * 64 && !fishing->loadFishDone; ++i) StepFrames(1, kStep);
    world().Tasks().WaitForWorkers();
    ASSERT_TRUE(fishing->loadFishDone) << "no fish bit";
    auto* landed = dynamic_cast<FishBase*>(fishing->fishInteract.Get());
    ASSERT_NE(landed, nullptr);
    landed->Damage(1000000, TypeDamage::Rod);  // the catch, in the fish's next step
    StepSeconds(FishBase::JUMP_TIME + 0.5, kStep);
    const engine::Vector3 lying = landed->GetTransform()->Position();
    EXPECT_TRUE(area.Contains({lying.x, lying.y}))
        << lying.x << ", " << lying.y << " outside " << Describe(area);
}

// The companion follows on the side away from the water, never nearer than its stop distance, and draws
// behind the player; the player's marker is there on every map.
TEST_P(MapLayoutTest, TheCompanionWalksBehindThePlayer) {
    auto* companion = Find("Characters/NPCChar")->GetGameObject()->GetComponent<NPCController>();
    ASSERT_NE(companion, nullptr);
    EXPECT_FLOAT_EQ(companion->followOffset.x, water * MapLayout::kCompanionOffsetX);
    // Walk toward the pier, then stand.
    Stick(water, 0.3f);
    StepSeconds(0.6, kStep);
    Release();
    StepSeconds(2.0, kStep);
    const engine::Vector3 c = companion->GetTransform()->Position();
    const engine::Vector3 a = Where();
    EXPECT_LT(c.x * water, a.x * water) << "the companion is not behind the player";
    EXPECT_GE(std::hypot(c.x - a.x, c.y - a.y), companion->followDistance - companion->stopBuffer - 0.05f);

    auto order = [](engine::Component* root) {
        return root->GetGameObject()->GetComponentInChildren<engine::SkeletonAnimation>()->sortingOrder;
    };
    EXPECT_LT(order(companion), order(avatar));
    engine::Transform* marker = avatar->GetTransform()->Find("PlayerMarker");
    ASSERT_NE(marker, nullptr);
    EXPECT_TRUE(marker->GetGameObject()->ActiveInHierarchy());
    EXPECT_EQ(companion->GetTransform()->Find("PlayerMarker"), nullptr);
}

// Ground and water tiles cover the whole map, so a camera kept inside it never shows past them.
TEST_P(MapLayoutTest, TheTilesCoverTheMap) {
    std::vector<engine::Rect> tiles;
    for (const char* holder : {"Ground", "Water"})
        for (engine::Transform* tile : Find(holder)->Children())
            tiles.push_back(Drawn(*tile->GetGameObject()->GetComponent<engine::SpriteRenderer>()));
    const engine::Rect bounds = Placed(MapLayout::kBounds, water);
    int uncovered = 0;
    for (float x = bounds.xMin(); x <= bounds.xMax(); x += 0.5f)
        for (float y = bounds.yMin(); y <= bounds.yMax(); y += 0.5f) {
            bool covered = false;
            for (const engine::Rect& tile : tiles) covered = covered || tile.Contains({x, y});
            if (!covered && ++uncovered < 5) ADD_FAILURE() << "no tile at " << x << ", " << y;
        }
    EXPECT_EQ(uncovered, 0);
}

// The props keep off the player's places: the pier and the fishing water beyond it, the car, the landing
// ground, the spawn and the clearing left for a character.
TEST_P(MapLayoutTest, PropsKeepThePlayersPlacesFree) {
    using namespace MapLayout;
    struct Place {
        const char* name;
        engine::Rect area;  // water-on-the-right frame
    };
    const Place places[] = {
        {"pier", engine::Rect::MinMax(kPierRootX, -kPierHalfWidth - 0.2f, kPierEndX, kPierHalfWidth + 0.2f)},
        {"fishing water", engine::Rect::MinMax(kPierEndX, -2.4f, 9.0f, 1.8f)},
        {"landing", engine::Rect::MinMax(kFishLanding.x - 1, kFishLanding.y - FishBase::LAND_SPREAD_Y - 1,
                                         kFishLanding.x + 1, kFishLanding.y + FishBase::LAND_SPREAD_Y + 1)},
        {"car", engine::Rect::MinMax(kCar.x - 2, kCar.y - 0.5f, kCar.x + 2, kCar.y + 2.3f)},
        {"spawn", engine::Rect::MinMax(kSpawn.x - 1, kSpawn.y - 0.5f, kSpawn.x + 1, kSpawn.y + 2.5f)},
        {"giver", engine::Rect::MinMax(kGiver.x + kGiverDrawn.xMin(), kGiver.y + kGiverDrawn.yMin(),
                                       kGiver.x + kGiverDrawn.xMax(), kGiver.y + kGiverDrawn.yMax())},
        {"second giver", engine::Rect::MinMax(kGiver.x + kNextGiver.x + kGiverDrawn.xMin(),
                                              kGiver.y + kNextGiver.y + kGiverDrawn.yMin(),
                                              kGiver.x + kNextGiver.x + kGiverDrawn.xMax(),
                                              kGiver.y + kNextGiver.y + kGiverDrawn.yMax())},
    };
    engine::Transform* props = Find("Props");
    ASSERT_NE(props, nullptr);
    ASSERT_GT(props->ChildCount(), 5);
    for (engine::Transform* prop : props->Children()) {
        const auto* renderer = prop->GetGameObject()->GetComponent<engine::SpriteRenderer>();
        ASSERT_NE(renderer->sprite, nullptr);
        EXPECT_FALSE(renderer->sprite->IsPlaceholder()) << prop->GetGameObject()->GetName();
        const engine::Rect drawn = Drawn(*renderer);
        for (const Place& place : places) {
            // The lanterns of the trench stand on the pier on purpose.
            if (std::string(place.name) == "pier" && renderer->sortingOrder > -10) continue;
            EXPECT_FALSE(drawn.Overlaps(Placed(place.area, water)))
                << prop->GetGameObject()->GetName() << " " << Describe(drawn) << " covers the " << place.name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryMap, MapLayoutTest, testing::Range(0, 6),
                         [](const testing::TestParamInfo<int>& p) {
                             return "map" + std::to_string(p.param);
                         });

}  // namespace
}  // namespace world_test
