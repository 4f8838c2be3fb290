// Draws a hooked fish's fight as the player sees it: the map, the cast line to the fish's head, the fish
// and line panels and damage numbers of each kind, on the software renderer. The frame is saved as a PNG
// (to $FISHING_SHOT_DIR when set, so it can be looked at) and checked at a few telling pixels.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "data/Services/DataGame.h"
#include "engine/l10n/Localization.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Palette.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/store/MemoryStore.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "gameplay/FightHud/UiDamageVeiw.h"
#include "gameplay/FightHud/UiFishVeiw.h"
#include "gameplay/Rope/Rope.h"
#include "gameplay/Rope/RopeFixture.h"
#include "gameplay/Rope/RopeVeiw.h"
#include "gameplay/Rope/UiRopeVeiw.h"
#include "gameplay/SceneFlow/MapManager.h"
#include "support/TempDir.h"

using namespace engine;
using namespace engine::rendertest;

namespace {

constexpr float kDt = 1.0f / 64.0f;

// Runs the real panels, rope and map against fake rod, map and sound data, with one rod and one
// map so that the expected readings stay fixed.
class FightScreenRenderTest : public RenderFixture {
protected:
    FightScreenRenderTest() {
        ServiceLocator::ClearAll();
        Localization::Reset();
        // Reads the game's own text files from the source tree, so FISHING_SOURCE_DIR must be
        // defined by the build.
        Localization::LoadDirectory(std::filesystem::path(FISHING_SOURCE_DIR) / "content" / "l10n");
        Localization::SetCurrentLanguage("English");
        KeyValueStore::SetCurrent(&store);
        WallClock::SetCurrent(&clock);
        rods.rods = {rope_test::Rod(0, 5.0f)};
        maps.maps = {rope_test::Map(0, TypeDirectionMap::RightWater)};
        maps.allUnlocked = true;
        // The locator is given pointers to this fixture's members, so the destructor has to clear
        // it before they go.
        ServiceLocator::Register<IDataGame>(&dataGame);
        ServiceLocator::Register<IDataRod>(&rods);
        ServiceLocator::Register<IDataMap>(&maps);
        ServiceLocator::Register<ISoundService>(&sound);
    }
    ~FightScreenRenderTest() override {
        // Reset while the services, store and clock are still there, since objects in the world
        // may use them as they are destroyed.
        world_.reset();
        Localization::Reset();
        ServiceLocator::ClearAll();
        WallClock::SetCurrent(nullptr);
        KeyValueStore::SetCurrent(nullptr);
    }

    static Rgba8 Pixel(const PixelBuffer& frame, Vector2 logical) { return At(frame, logical); }
    // The logical screen point at a fraction of an overlay rect.
    static Vector2 InRect(Component* component, Vector2 fraction) {
        // Interpolates between two opposite corners, which holds for unrotated rects. With corners
        // (100, 40) and (300, 60), the fraction {0.2, 0.5} gives (140, 50).
        Vector3 corners[4];
        RectTransform::Of(component->GetGameObject())->GetWorldCorners(corners);
        return {corners[0].x + (corners[2].x - corners[0].x) * fraction.x,
                corners[0].y + (corners[2].y - corners[0].y) * fraction.y};
    }

    std::filesystem::path ShotPath(const char* name) const {
        const char* shotDir = std::getenv("FISHING_SHOT_DIR");
        return (shotDir && *shotDir ? std::filesystem::path(shotDir) : dir.Path()) / name;
    }

    testing_support::TempDir dir;
    MemoryStore store;
    ManualWallClock clock;
    DataGame dataGame;
    testing_support::FakeDataRod rods;
    testing_support::FakeDataMap maps;
    testing_support::FakeSound sound;
};

TEST_F(FightScreenRenderTest, TheCastAndTheFightShowTheLineThePanelsAndTheDamageNumbers) {
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->GetTransform()->SetPosition({1.6f, 0, -10});
    Camera* camera = cameraObject->AddComponent<Camera>();
    camera->orthographicSize = 5;
    MapManager::CreateTemplate(maps.maps[0])->Instantiate();

    // The character on the deck, its rod tip over the shore, and a fish out in the water.
    GameObject* character = GameObject::Create("Character");
    character->GetTransform()->SetPosition({-0.6f, 0, 0});
    auto* body = character->AddComponent<SpriteRenderer>();
    body->sprite = Sprites::Get("world/character");
    body->sortingOrder = 10;
    Transform* tip = GameObject::Create("PosHeadRod")->GetTransform();
    tip->SetPosition({0.9f, 1.7f, 0});
    auto* rod = GameObject::Create("Rod")->AddComponent<LineRenderer>();
    // The rod is drawn to where the tip is now; the tip must stay put for the rest of the test, or
    // the rod and the line would come apart.
    rod->positions = {{-0.2f, 0.3f, 0}, tip->Position()};
    rod->SetWidth(0.07f);
    rod->SetColor(Palette::Get("wood_dark"));
    rod->sortingOrder = 11;
    Transform* waterPoint = GameObject::Create("FishingWaterPos")->GetTransform();
    waterPoint->SetPosition({2.2f, -0.4f, 0});
    GameObject* fish = GameObject::Create("Fish");
    fish->GetTransform()->SetPosition({3.6f, -1.2f, 0});
    auto* fishSprite = fish->AddComponent<SpriteRenderer>();
    fishSprite->sprite = Sprites::Get("world/fish");
    fishSprite->sortingOrder = 5;
    // A child of the fish, placed 0.4 to its left and 0.2 above it. Moving the fish later carries
    // the head, and with it the end of the line, along.
    Transform* head = GameObject::Create("PosHeadFish", fish->GetTransform())->GetTransform();
    head->SetPosition({3.2f, -1.0f, 0});

    Canvas* hud = UiBuilder::CreateCanvas("HudCanvas", 50);
    auto* fishVeiw = UiFishVeiw::CreateTemplate()->Instantiate<UiFishVeiw>(hud->GetTransform());
    // The panels hang 220 and 450 units below the top edge, so neither covers the pixels sampled
    // from the other.
    UiBuilder::Place(RectTransform::Of(fishVeiw->GetGameObject()), {0.5f, 1}, {0.5f, 1}, {0, -220});
    auto* ropePanel = UiRopeVeiw::CreateTemplate()->Instantiate<UiRopeVeiw>(hud->GetTransform());
    UiBuilder::Place(RectTransform::Of(ropePanel->GetGameObject()), {0.5f, 1}, {0.5f, 1}, {0, -450});
    auto* damageVeiw = UiDamageVeiw::CreateTemplate()->Instantiate<UiDamageVeiw>(hud->GetTransform());

    Rope* rope = Rope::CreateTemplate()->Instantiate<Rope>();
    // Linked before the first frame and before Init, so the rope has its panel from the start.
    rope->uiRopeVeiw = ropePanel;
    StepFrames(1, kDt);
    rope->Init(tip);
    fishVeiw->Show(false);  // no fish yet
    rope->OnStartFishing(waterPoint, 2.0f, nullptr);
    // Six steps are about 0.09 s, early enough to catch the bobber still in the air.
    StepFrames(6, kDt);
    const std::filesystem::path flying = ShotPath("cast_flying.png");
    ScreenCapture::CaptureScreenshot(flying.string());
    PixelBuffer flight = Frame();
    // The bobber flies at the line's end.
    const Vector3 bobber = camera->WorldToScreenPoint(rope->ropeVeiw->objPhao->GetTransform()->Position());
    EXPECT_TRUE(rope->ropeVeiw->objPhao->ActiveSelf());
    // Sampled 20 units above the bobber's own position, where its picture is bright.
    const Rgba8 bobberPixel = Pixel(flight, {bobber.x, bobber.y + 20});
    EXPECT_GT(bobberPixel.r, 200) << Describe(bobberPixel);
    StepSeconds(0.15, kDt);
    const std::filesystem::path landedShot = ShotPath("cast_landed.png");
    ScreenCapture::CaptureScreenshot(landedShot.string());
    // The frame's pixels are not needed, but drawing it is what writes the requested file that is
    // checked next.
    Frame();
    EXPECT_TRUE(std::filesystem::exists(flying));
    EXPECT_TRUE(std::filesystem::exists(landedShot));
    EXPECT_EQ(ropePanel->textLength->text, "0.7m");
    // Called only once the bobber has landed; from here the line runs to the head instead of the
    // water point.
    rope->OnGetFish(head);

    DataFishConfig amberjack;
    amberjack.fishName = "Amberjack";
    amberjack.maxHp = 300;
    amberjack.pounds = 12.5f;
    fishVeiw->Init(amberjack);
    fishVeiw->Show(true);
    damageVeiw->Init();
    // 186 of 300 is 0.62 of the bar, the level from which the later hit starts.
    fishVeiw->OnChangeHealth(186, 300);
    // A copy taken before the fish moves, so it stays at (3.2, -1.0). The critical number is
    // placed from it, while the skill number reads the head again at (3.7, -1.8); this spreads the
    // three numbers out.
    const Vector2 headPoint{head->Position().x, head->Position().y};
    damageVeiw->OnTakeDamage(20, TypeDamage::Rod, headPoint);
    // Frames between the hits let each number move on before the next appears, so they show at
    // different stages in one picture.
    StepFrames(6, kDt);
    fish->GetTransform()->SetPosition({4.1f, -2.0f, 0});  // the fish pulls away between hits
    damageVeiw->OnTakeDamage(35, TypeDamage::Skill, {head->Position().x, head->Position().y});
    StepFrames(6, kDt);
    damageVeiw->OnTakeDamage(60, TypeDamage::Critical, headPoint + Vector2{0.2f, 0.8f});
    StepFrames(6, kDt);
    // The drop from 186 to 126 equals the critical hit of 60. The test passes it by hand, as the
    // damage panel and the health panel are driven separately.
    fishVeiw->OnChangeHealth(126, 300);
    // Twelve steps are about 0.19 s. The wait must be long enough for the coloured bar to fall
    // below 0.47 and short enough for the white one to stay above it.
    StepFrames(12, kDt);  // the coloured bar has moved, the white one trails

    const std::filesystem::path path = ShotPath("fight_screen.png");
    ScreenCapture::CaptureScreenshot(path.string());
    PixelBuffer frame = Frame();
    ASSERT_TRUE(std::filesystem::exists(path));

    // The line: light, halfway between the rod tip and the fish's head.
    const Vector3 middle = (tip->Position() + head->Position()) * 0.5f;
    const Vector3 onScreen = camera->WorldToScreenPoint(middle);
    const Rgba8 line = Pixel(frame, {onScreen.x, onScreen.y});
    EXPECT_GT(line.r, 200) << Describe(line);
    EXPECT_GT(line.g, 200) << Describe(line);

    // The health bar: red where the fish still has health, white where it lost it last, dark beyond.
    const Rgba8 red = Pixel(frame, InRect(fishVeiw->imgFillHealthColor.Get(), {0.2f, 0.5f}));
    EXPECT_GT(red.r, red.g + 60) << Describe(red);
    const Rgba8 trail = Pixel(frame, InRect(fishVeiw->imgFillHealthColor.Get(), {0.47f, 0.5f}));
    // Green tells white from red here, since both are strong in the red channel.
    EXPECT_GT(trail.g, 200) << Describe(trail);
    const Rgba8 lost = Pixel(frame, InRect(fishVeiw->imgFillHealthColor.Get(), {0.9f, 0.5f}));
    EXPECT_LT(lost.r, 120) << Describe(lost);

    // The line bar: green up to about 1.4 of 5.
    const Rgba8 green = Pixel(frame, InRect(ropePanel->imgFillBar.Get(), {0.1f, 0.5f}));
    EXPECT_GT(green.g, green.r + 40) << Describe(green);
    // Up from 0.7m at the landing, which shows that the reading follows the hooked fish.
    EXPECT_EQ(ropePanel->textLength->text, "1.4m");
}

}  // namespace
