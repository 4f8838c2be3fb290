// A hooked fish fighting on the water, drawn by the software renderer: the map, the character and rod, the
// line to the fish's head, the fish panel bound to the fish and its damage numbers, rod and critical. The
// frame is saved as a PNG (to $FISHING_SHOT_DIR when set, so it can be looked at) and checked at a few
// telling pixels.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/l10n/Localization.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Palette.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "gameplay/FightHud/UiTextCriticalDamage.h"
#include "gameplay/Fishing/FishingFixture.h"
#include "gameplay/Rope/Rope.h"
#include "gameplay/Rope/RopeFixture.h"
#include "gameplay/Rope/UiRopeVeiw.h"
#include "gameplay/SceneFlow/MapManager.h"
#include "support/TempDir.h"

namespace fishing_test {
namespace {

using engine::Rgba8;
using engine::Vector2;
using engine::Vector3;
using engine::rendertest::Describe;

class HookedFishRenderTest : public FishingFixtureOn<engine::rendertest::RenderFixture> {
protected:
    HookedFishRenderTest() {
        engine::Localization::Reset();
        engine::Localization::LoadDirectory(std::filesystem::path(FISHING_SOURCE_DIR) / "content" / "l10n");
        engine::Localization::SetCurrentLanguage("English");
        rods.rods = {rope_test::Rod(0, 8)};
        ServiceLocator::Register<IDataRod>(&rods);
    }
    ~HookedFishRenderTest() override {
        world_.reset();
        engine::Localization::Reset();
    }

    Rgba8 Pixel(const engine::PixelBuffer& frame, Vector3 world) const {
        const Vector3 screen = camera->WorldToScreenPoint(world);
        return At(frame, {screen.x, screen.y});
    }
    static Vector2 InRect(engine::Component* component, Vector2 fraction) {
        Vector3 corners[4];
        engine::RectTransform::Of(component->GetGameObject())->GetWorldCorners(corners);
        return {corners[0].x + (corners[2].x - corners[0].x) * fraction.x,
                corners[0].y + (corners[2].y - corners[0].y) * fraction.y};
    }
    std::filesystem::path ShotPath(const char* name) const {
        const char* shotDir = std::getenv("FISHING_SHOT_DIR");
        return (shotDir && *shotDir ? std::filesystem::path(shotDir) : dir.Path()) / name;
    }

    testing_support::TempDir dir;
    testing_support::FakeDataRod rods;
    engine::Camera* camera = nullptr;
};

TEST_F(HookedFishRenderTest, AHookedFishFightsOnTheWaterWithItsHudBound) {
    camera = engine::GameObject::Find("Main Camera")->GetComponent<engine::Camera>();
    camera->GetTransform()->SetPosition({1.6f, 0, -10});
    camera->orthographicSize = 5;
    MapManager::CreateTemplate(maps.maps[0])->Instantiate();

    // The character on the deck, its rod tip over the shore, the line's water point out in the water.
    engine::GameObject* body = engine::GameObject::Create("CharacterBody");
    body->GetTransform()->SetPosition({-0.6f, 0, 0});
    auto* sprite = body->AddComponent<engine::SpriteRenderer>();
    sprite->sprite = engine::Sprites::Get("world/character");
    sprite->sortingOrder = 10;
    tip->SetPosition({0.9f, 1.7f, 0});
    water->SetPosition({2.2f, -0.4f, 0});
    auto* rod = engine::GameObject::Create("Rod")->AddComponent<engine::LineRenderer>();
    rod->positions = {{-0.2f, 0.3f, 0}, tip->Position()};
    rod->SetWidth(0.07f);
    rod->SetColor(engine::Palette::Get("wood_dark"));
    rod->sortingOrder = 11;

    engine::Canvas* hudCanvas = fishVeiw->GetGameObject()->GetComponentInParent<engine::Canvas>();
    engine::UiBuilder::Place(engine::RectTransform::Of(fishVeiw->GetGameObject()), {0.5f, 1}, {0.5f, 1},
                             {0, -220});
    auto* ropePanel = UiRopeVeiw::CreateTemplate()->Instantiate<UiRopeVeiw>(hudCanvas->GetTransform());
    engine::UiBuilder::Place(engine::RectTransform::Of(ropePanel->GetGameObject()), {0.5f, 1}, {0.5f, 1},
                             {0, -450});
    Rope* rope = Rope::CreateTemplate()->Instantiate<Rope>();
    rope->uiRopeVeiw = ropePanel;

    // A big fish for the picture, critical hits possible (10 % + 8 %, capped at 12 %).
    DataFishConfig amberjack = Fish(0, TypeFish::OneHundred, 300, 12.5f);
    amberjack.fishName = "Amberjack";
    amberjack.Icon = "Icons/Fish/Amberjack";
    amberjack.indexSize = 0.9f;
    fish.tiers[0].second[0] = amberjack;
    characters.critPercent = 10;
    character->rod.CritPercentBase = 8;
    character->rod.SecondsDamage = 40;  // ticks of 10, critical hits of 30

    // The cast lands, the fish bites and the line follows its head, as the character drives it.
    StepFrames(1, kDt);
    rope->Init(tip);
    rope->OnStartFishing(water, 2.0f, nullptr);
    StepSeconds(0.25, kDt);
    FishBase* hooked = CastAndBite();
    ASSERT_NE(hooked, nullptr);
    rope->OnGetFish(hooked->GetPosHeadFish());

    // The fish runs a little, then the player pulls until a critical hit is in the air.
    StepSeconds(1.25, kDt);
    int criticals = 0;
    int hits = 0;
    int framesSinceCritical = 0;
    hooked->takeDamaged.AddListener([&](float, TypeDamage type, Vector2) {
        ++hits;
        if (type == TypeDamage::Critical) {
            ++criticals;
            framesSinceCritical = 0;
        }
    });
    hud->holding = true;
    for (int i = 0; i < 20 * 64 && !(criticals > 0 && hits >= 6 && framesSinceCritical == 12); ++i) {
        StepFrames(1, kDt);
        ++framesSinceCritical;
    }
    ASSERT_GT(criticals, 0);
    ASSERT_EQ(controller->stateFishing, StateFishing::FishBite);

    const std::filesystem::path path = ShotPath("hooked_fish.png");
    engine::ScreenCapture::CaptureScreenshot(path.string());
    const engine::PixelBuffer frame = Frame();
    ASSERT_TRUE(std::filesystem::exists(path));

    // The fish is drawn where the rope model put it, out over the water: hiding it changes that pixel.
    const Vector3 fishAt = hooked->GetTransform()->Position();
    EXPECT_GT(fishAt.x, water->Position().x);
    const Rgba8 withFish = Pixel(frame, fishAt);
    hooked->iconRenderer->GetGameObject()->SetActive(false);
    const Rgba8 withoutFish = Pixel(Frame(), fishAt);
    hooked->iconRenderer->GetGameObject()->SetActive(true);
    EXPECT_GT(std::abs(withFish.r - withoutFish.r) + std::abs(withFish.g - withoutFish.g) +
                  std::abs(withFish.b - withoutFish.b),
              60)
        << Describe(withFish) << " vs " << Describe(withoutFish);

    // The line reaches the fish's head: light halfway between the rod tip and the head.
    const Vector3 middle = (tip->Position() + hooked->GetPosHeadFish()->Position()) * 0.5f;
    const Rgba8 line = Pixel(frame, middle);
    EXPECT_GT(line.r, 200) << Describe(line);

    // The panel shows this fish's health: red where it is left.
    EXPECT_EQ(fishVeiw->textCurrentHealth->text, std::to_string(static_cast<int>(hooked->ctx.hp)));
    const Rgba8 red = At(frame, InRect(fishVeiw->imgFillHealthColor.Get(), {0.05f, 0.5f}));
    EXPECT_GT(red.r, red.g + 60) << Describe(red);
    // A critical number is in flight.
    bool criticalShown = false;
    for (auto* label : damageVeiw->GetGameObject()->GetComponentsInChildren<UiTextCriticalDamage>())
        criticalShown = criticalShown || label->GetGameObject()->ActiveInHierarchy();
    EXPECT_TRUE(criticalShown);
}

}  // namespace
}  // namespace fishing_test
