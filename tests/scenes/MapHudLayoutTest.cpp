// The main game's world against its HUD, on the real scene builders, for every map in both languages at
// 9:16 and 9:19.5 (with a notch and a home bar) and at 1:1: at the spawn point and at the pier's end, along
// the walk to each mission giver and to the car, and with the joystick held towards each edge of the land,
// every giver, bubble, the car and the avatar in view are whole on the screen and under no HUD panel or
// button; in a fight the fish panel, the line length, the skill column and the buttons cover neither the
// avatar, the hooked fish nor a giver in view, the skill column covers no other panel, and the
// skills' warnings stay on the screen. With FISHING_SHOT_DIR set the frames are kept there as PNGs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "data/Map/DataMapConfig.h"
#include "data/Services/IDataCharacter.h"
#include "data/Services/IDataGame.h"
#include "data/Services/IDataMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/l10n/Localization.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/TextMesh.h"
#include "engine/task/Task.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/Scene/ISceneService.h"
#include "framework/Scene/ITransitionService.h"
#include "framework/Services/ServiceLocator.h"
#include "gameplay/Fish/FishBase.h"
#include "gameplay/Hud/GameplayManager.h"
#include "gameplay/Mission/MissionGivers.h"
#include "gameplay/Mission/NPCMission.h"
#include "gameplay/SceneFlow/MapLook.h"
#include "gameplay/Skills/ButtonSkill.h"
#include "gameplay/Skills/SkillButtonController.h"
#include "gameplay/Skills/WarningMessage.h"
#include "gameplay/World/DialogObject.h"
#include "gameplay/World/PlayerController.h"
#include "support/GameScenesFixture.h"
#include "support/ScreenRects.h"

namespace {

using testing_support::ScreenRect;
constexpr float kDt = 1.0f / 60.0f;

struct MapLayoutCase {
    const char* name;
    int width, height;                 // output pixels
    std::optional<engine::Rect> safe;  // in logical units, y up
    const char* language;
    bool walks;  // the walks to the world's places and to the walls are checked too, not only the fight
};

void PrintTo(const MapLayoutCase& c, std::ostream* os) {
    *os << c.name << "_" << c.language;
}

// The HUD while the player walks, and while a fish is on the line.
const std::vector<std::string> kWalkHud = {
    "UserInfoUI", "CurrencyUI",    "UserShopButtonGroupUI", "DailyReward",    "UiRopeVeiw",
    "Joystick",   "FishingButton", "FishingLabel",          "InteractButton", "SettingButton"};
// The settings button stays in a fight, so that it can be paused.
const std::vector<std::string> kFightHud = {"UiFishVeiw",      "UiRopeVeiw",    "SkillBar",
                                            "Joystick",        "FishingButton", "FishingLabel",
                                            "BrokeRopeButton", "SettingButton"};
class MapHudLayoutTest : public testing_support::GameScenesFixture,
                         public testing::WithParamInterface<MapLayoutCase> {
protected:
    MapHudLayoutTest() { CreateDisplay(GetParam().width, GetParam().height, GetParam().safe); }

    void Save(const std::string& what) {
        KeepFrame("layout_" + std::string(GetParam().name) + "_" + GetParam().language + "_map" +
                  std::to_string(mapId_) + "_" + what);
    }

    void EnterMap(int mapId) {
        mapId_ = mapId;
        ASSERT_NO_FATAL_FAILURE(LoadMainGameOn(mapId));
        player_ = engine::GameObject::Find("PlayerChar")->GetComponent<PlayerController>();
        hud_ = engine::GameObject::Find("GameplayManager")->GetComponent<GameplayManager>();
        const DataMapConfig* record = ServiceLocator::Get<IDataMap>()->GetMapConfig(mapId);
        water_ = record && record->directionMap == TypeDirectionMap::RightWater ? 1.0f : -1.0f;
    }

    // Everything of `objects` (world objects) that shows is drawn whole on the screen, under none of `hud`
    // (UI panels); what lies wholly beyond the view is out of sight. Each fault is reported once per map,
    // with the place it was first seen.
    void CheckClear(const std::vector<std::string>& objects, const std::vector<std::string>& hud,
                    const std::string& where, bool whole = true) {
        const float width = engine::Screen::Width(), height = engine::Screen::Height();
        for (const std::string& name : objects) {
            std::optional<ScreenRect> drawn =
                testing_support::WorldDrawnOnScreen(engine::GameObject::Find(name));
            if (!drawn || !drawn->Overlaps({0, 0, width, height})) continue;
            if (whole && !drawn->Inside(0, 0, width, height))
                Report(name + " off the screen", where + ": " + name + " at " + drawn->Describe());
            const std::vector<ScreenRect> parts =
                testing_support::WorldPartsOnScreen(engine::GameObject::Find(name));
            for (const std::string& panel : hud) {
                std::optional<ScreenRect> covering = testing_support::UiDrawnOnScreen(panel);
                if (!covering) continue;
                for (const ScreenRect& part : parts)
                    if (covering->Overlaps(part)) {
                        Report(name + " under " + panel, where + ": " + name + " " + drawn->Describe() +
                                                             " (a part at " + part.Describe() + ") under " +
                                                             panel + " " + covering->Describe());
                        break;
                    }
            }
        }
    }
    void Report(const std::string& fault, const std::string& detail) {
        const std::string key = "map " + std::to_string(mapId_) + ": " + fault;
        if (reported_.insert(key).second) ADD_FAILURE() << "map " << mapId_ << ", " << detail;
    }

    // The joystick held towards `direction` (x right, y up) for up to `seconds`, or until `done` holds; the
    // check runs every frame.
    template <typename Done, typename Check>
    void Push(engine::Vector2 direction, double seconds, Done done, Check check) {
        engine::GameObject* joystick = engine::GameObject::Find("Joystick");
        ASSERT_NE(joystick, nullptr);
        engine::Transform* background = joystick->GetTransform()->Find("Background");
        ASSERT_NE(background, nullptr);
        std::optional<ScreenRect> stick = testing_support::UiRectOnScreen(background->GetGameObject());
        ASSERT_TRUE(stick);
        const float cx = (stick->x0 + stick->x1) / 2, cy = (stick->y0 + stick->y1) / 2;
        const float reach = (stick->x1 - stick->x0) / 2;
        const float length = std::sqrt(direction.x * direction.x + direction.y * direction.y);
        const float tx = cx + direction.x / length * reach, ty = cy + direction.y / length * reach;
        engine::Input::InjectPointerDown(cx, cy);
        StepFrames(1, kDt);
        engine::Input::InjectPointerMove(tx, ty);
        const int frames = static_cast<int>(seconds / kDt);
        for (int i = 0; i < frames && !done(); ++i) {
            StepFrames(1, kDt);
            check();
        }
        engine::Input::InjectPointerUp(tx, ty);
        StepFrames(2, kDt);
    }

    engine::Vector3 Feet() const { return player_->GetTransform()->Position(); }
    void BackToSpawn() {
        player_->GetTransform()->SetPosition(player_->posSqawn.Get()->Position());
        StepFrames(20, kDt);
    }

    // Walks up to `target`'s feet with the joystick, checking `objects` every frame.
    void WalkTo(const std::string& target, float within, const std::vector<std::string>& objects) {
        engine::GameObject* object = engine::GameObject::Find(target);
        ASSERT_NE(object, nullptr) << target;
        const engine::Vector3 goal = object->GetTransform()->Position();
        // A target beyond the view comes in at the screen's edge.
        std::optional<ScreenRect> first = testing_support::WorldDrawnOnScreen(object);
        const bool entering =
            !first || !first->Inside(0, 0, engine::Screen::Width(), engine::Screen::Height());
        // Steered afresh every half second, so that the walk bends round nothing but arrives.
        for (int leg = 0; leg < 12; ++leg) {
            const engine::Vector3 at = Feet();
            const engine::Vector2 to{goal.x - at.x, goal.y - at.y};
            if (to.Magnitude() <= within) return;
            Push(
                to, 0.5, [&] { return engine::Vector3::Distance(Feet(), goal) <= within; },
                [&] { CheckClear(objects, kWalkHud, "walking to " + target, !entering); });
        }
        EXPECT_LE(engine::Vector3::Distance(Feet(), goal), within)
            << "map " << mapId_ << ": never reached " << target;
    }

    void CheckMap() {
        std::vector<std::string> givers;
        for (int i = 0; i < 4; ++i)
            if (engine::GameObject::Find("NPCMission_" + std::to_string(i)))
                givers.push_back("NPCMission_" + std::to_string(i));
        std::vector<std::string> world = givers;
        world.push_back("DialogObject");
        world.push_back("PlayerChar");

        // At the spawn point, then along the walk to each giver, the bubble after a press of the
        // interact button (too few fish: the shortfall), and the car with its bubble.
        CheckClear(world, kWalkHud, "at the spawn point");
        CheckTextSizes("at the spawn point");
        Save("1_spawn");
        for (const std::string& giver : givers) {
            BackToSpawn();
            WalkTo(giver, MissionGivers::kTriggerRadius - 0.2f, {giver, "PlayerChar"});
            hud_->OnInteractClick();
            StepFrames(3, kDt);
            CheckClear({giver, "PlayerChar"}, kWalkHud, "talking to " + giver);
            CheckBubbleOverAvatar(giver);
            Save("2_" + giver);
        }
        BackToSpawn();
        WalkTo("DialogObject", 1.0f, {"DialogObject", "PlayerChar"});
        StepFrames(3, kDt);
        CheckClear({"DialogObject", "PlayerChar"}, kWalkHud, "at the car");
        CheckBubbleOverAvatar("DialogObject");
        Save("3_car");

        // On the way from the spawn point onto the pier, up to its root: every giver and the car in view
        // are clear of the HUD (what the spawn point shows and the pier's end does not passes out at the
        // screen's edge on the way, so it may stand cut there). At the pier's end, where the player
        // fishes, they are whole and clear of the HUD.
        BackToSpawn();
        const engine::Vector3 spawn = Feet();
        const engine::Vector3 root{water_ * MapLayout::kPierRootX, 0, 0};
        for (const float along : {0.25f, 0.5f, 0.75f, 1.0f}) {
            player_->GetTransform()->SetPosition(spawn + (root - spawn) * along);
            StepSeconds(along < 1 ? 0.25 : 1.5, kDt);
            CheckClear(world, kWalkHud, along < 1 ? "on the way to the pier's root" : "at the pier's root",
                       false);
        }
        Save("3_pier_root");
        player_->GetTransform()->SetPosition({water_ * (MapLayout::kPierEndX - 0.4f), 0, 0});
        StepSeconds(1.5, kDt);
        CheckClear(world, kWalkHud, "at the pier's end");
        Save("3_pier_end");

        // The joystick held towards the land's edges and corners: the avatar stops at the map's walls,
        // in view and clear of the HUD. (Towards the water it falls in and respawns.)
        const std::vector<std::pair<std::string, engine::Vector2>> edges = {
            {"land", {-water_, 0}},         {"top", {0, 1}}, {"bottom", {0, -1}}, {"land_top", {-water_, 1}},
            {"land_bottom", {-water_, -1}},
        };
        for (const auto& [edge, direction] : edges) {
            BackToSpawn();
            Push(
                direction, 3.0, [] { return false; },
                [&] {
                    if (!player_->isDead) CheckClear({"PlayerChar"}, kWalkHud, "walking to the " + edge);
                });
            Save("4_edge_" + edge);
        }
    }

    // Onto the pier, the cast, and a fight: the fight HUD covers neither the avatar nor the fish.
    void CheckFight() {
        BackToSpawn();
        player_->GetTransform()->SetPosition({water_ * 0.9f, 0, 0});
        StepFrames(15, kDt);
        ASSERT_TRUE(player_->IsInFishingZone()) << "map " << mapId_;
        hud_->OnFishingClick();
        engine::GameObject* fish = nullptr;
        for (int i = 0; i < 900 && !fish; ++i) {
            StepFrames(1, kDt);
            fish = FindFish();
        }
        ASSERT_NE(fish, nullptr) << "map " << mapId_ << ": no bite";
        const std::string fishName = fish->GetName();
        std::vector<std::string> givers;
        for (int i = 0; i < 4; ++i)
            if (engine::GameObject::Find("NPCMission_" + std::to_string(i)))
                givers.push_back("NPCMission_" + std::to_string(i));
        for (int i = 0; i < 90; ++i) {
            StepFrames(1, kDt);
            if (!FindFish()) break;
            CheckClear({"PlayerChar"}, kFightHud, "in the fight");
            CheckClear(givers, kFightHud, "in the fight");
            CheckClear({fishName}, kFightHud, "in the fight", false);
            CheckSkillColumn();
        }
        // Every skill's warnings, shown at once: each lies on the screen.
        auto* skills = dynamic_cast<SkillButtonController*>(hud_->skillButtonController.Get());
        ASSERT_NE(skills, nullptr);
        std::vector<engine::GameObject*> warnings;
        for (const engine::Ref<ButtonSkill>& ref : skills->buttonSkills) {
            ButtonSkill* button = ref.Get();
            if (!button || !button->GetGameObject()->ActiveInHierarchy()) continue;
            WarningMessage::Show(button->warningPrefab, button->warningRoot.Get());
            WarningMessage::Show(button->notEnoughStaminaPrefab, button->warningRoot.Get());
        }
        StepFrames(6, kDt);
        Save("5_fight");
        CheckTextSizes("in the fight");
        const engine::Rect safe = engine::Screen::SafeArea();
        for (engine::Scene* scene : world().Scenes().LoadedScenes())
            for (engine::GameObject* root : scene->Roots())
                for (WarningMessage* warning : root->GetComponentsInChildren<WarningMessage>()) {
                    std::optional<ScreenRect> r = testing_support::UiDrawnOnScreen(warning->GetGameObject());
                    if (r && !r->Inside(safe.x, safe.y, safe.x + safe.width, safe.y + safe.height))
                        Report("warning " + warning->GetGameObject()->GetName() + " cut",
                               "the warning " + warning->GetGameObject()->GetName() + " at " + r->Describe());
                }
    }

    // Where the avatar and the bubble of `speaker` (a giver or the car) overlap, the bubble is drawn over
    // the avatar, so that it reads while the player talks to it.
    void CheckBubbleOverAvatar(const std::string& speaker) {
        engine::GameObject* object = engine::GameObject::Find(speaker);
        ASSERT_NE(object, nullptr) << speaker;
        engine::GameObject* bubble = nullptr;
        if (auto* mission = object->GetComponent<NPCMission>()) bubble = mission->bubbleDialog.Get();
        if (auto* dialog = object->GetComponent<DialogObject>()) bubble = dialog->bubbleDialog.Get();
        ASSERT_NE(bubble, nullptr) << speaker;
        engine::GameObject* avatar = engine::GameObject::Find("PlayerChar");
        std::optional<ScreenRect> drawn = testing_support::WorldDrawnOnScreen(bubble);
        std::optional<ScreenRect> standing = testing_support::WorldDrawnOnScreen(avatar);
        if (!drawn || !standing || !drawn->Overlaps(*standing)) return;
        const std::vector<engine::Renderer*> sorted = engine::Renderer::Sorted();
        const std::vector<engine::Renderer*> bubbleParts =
            bubble->GetComponentsInChildren<engine::Renderer>();
        const std::vector<engine::Renderer*> avatarParts =
            avatar->GetComponentsInChildren<engine::Renderer>();
        auto drawnAt = [&](engine::Renderer* r) {
            return std::find(sorted.begin(), sorted.end(), r) - sorted.begin();
        };
        for (engine::Renderer* part : bubbleParts)
            for (engine::Renderer* over : avatarParts)
                if (std::find(sorted.begin(), sorted.end(), part) != sorted.end() &&
                    std::find(sorted.begin(), sorted.end(), over) != sorted.end() &&
                    drawnAt(over) > drawnAt(part))
                    Report("avatar over the bubble of " + speaker,
                           "talking to " + speaker + ": " + over->GetGameObject()->GetName() +
                               " drawn over " + part->GetGameObject()->GetName() + " at " +
                               drawn->Describe());
    }

    // The skill column, as it shows in a fight, overlaps none of the other panels and buttons drawn beside
    // it.
    void CheckSkillColumn() {
        std::optional<ScreenRect> column = testing_support::UiDrawnOnScreen("SkillBar");
        if (!column) return;
        std::vector<std::string> panels = kWalkHud;
        panels.insert(panels.end(), kFightHud.begin(), kFightHud.end());
        for (const std::string& name : std::set<std::string>(panels.begin(), panels.end())) {
            if (name == "SkillBar") continue;
            std::optional<ScreenRect> r = testing_support::UiDrawnOnScreen(name);
            if (r && r->Overlaps(*column))
                Report("skill column over " + name, "in the fight: the skill column " + column->Describe() +
                                                        " over " + name + " " + r->Describe());
        }
    }

    // In a 540 x 960 window every text drawn reads at 12 pixels or more; in a 540 x 540 window every text of
    // the HUD does (the world, the givers' bubbles with it, follows the window's height there).
    void CheckTextSizes(const std::string& where) {
        if (GetParam().width != 540 || (GetParam().height != 960 && GetParam().height != 540)) return;
        const bool worldTexts = GetParam().height == 960;
        constexpr float kMinPixels = 12;
        auto check = [&](const engine::GameObject& object, const std::string& shown, float pixels) {
            if (pixels < kMinPixels - 0.01f)
                Report("small text " + object.GetName() + " \"" + shown + "\"",
                       where + ": \"" + shown + "\" (" + object.GetName() + ") is " + std::to_string(pixels) +
                           " px");
        };
        for (engine::Text* text : DrawnTexts())
            check(*text->GetGameObject(), text->text, testing_support::DrawnPixelSize(*text));
        if (!worldTexts) return;
        for (engine::Scene* scene : world().Scenes().LoadedScenes())
            for (engine::GameObject* root : scene->Roots())
                for (engine::TextMesh* text : root->GetComponentsInChildren<engine::TextMesh>())
                    if (!text->text.empty() && text->IsEnabled())
                        check(*text->GetGameObject(), text->text, testing_support::DrawnPixelSize(*text));
    }

    engine::GameObject* FindFish() {
        for (engine::Scene* scene : world().Scenes().LoadedScenes())
            for (engine::GameObject* root : scene->Roots())
                for (FishBase* fish : root->GetComponentsInChildren<FishBase>())
                    if (fish->GetGameObject()->ActiveInHierarchy() && !fish->GetGameObject()->IsDestroying())
                        return fish->GetGameObject();
        return nullptr;
    }

    int mapId_ = 0;
    float water_ = 1;
    PlayerController* player_ = nullptr;
    GameplayManager* hud_ = nullptr;
    std::set<std::string> reported_;
};

TEST_P(MapHudLayoutTest, EveryMapKeepsItsWorldClearOfTheHud) {
    world().Scenes().LoadScene("Loading");
    StepSeconds(12.0, kDt);
    ASSERT_EQ(world().Scenes().GetActiveScene()->Name(), "Lobby");
    ASSERT_TRUE(engine::Localization::SetCurrentLanguage(GetParam().language) ||
                engine::Localization::CurrentLanguage() == GetParam().language);
    CheckTextSizes("in the lobby");
    // A player who has caught a fish (the daily gift shows) and whose character has every skill (the
    // skill column is at its longest).
    auto* dataGame = ServiceLocator::Get<IDataGame>();
    dataGame->MarkFirstTimeGetFish();
    ServiceLocator::Get<IDataCharacter>()->SetCurrentLevel(dataGame->LoadCurrentCharacter(), 20);
    for (int mapId = 0; mapId < 6; ++mapId) {
        EnterMap(mapId);
        if (HasFatalFailure()) return;
        if (GetParam().walks) CheckMap();
        CheckFight();
        if (HasFatalFailure()) return;
    }
}

// 540 x 960 is 9:16; 540 x 1170 is 9:19.5, with a notch of 100 logical units at the top and a home bar of
// 60 at the bottom; 540 x 540 is square (1080 x 1080 logical units), where the map takes its squat places.
INSTANTIATE_TEST_SUITE_P(
    Shapes, MapHudLayoutTest,
    testing::Values(
        MapLayoutCase{"9x16", 540, 960, std::nullopt, "English", true},
        MapLayoutCase{"9x16", 540, 960, std::nullopt, "Vietnamese", true},
        MapLayoutCase{"9x19_5", 540, 1170, engine::Rect{0, 60, 1080, 2340 - 160}, "English", true},
        MapLayoutCase{"9x19_5", 540, 1170, engine::Rect{0, 60, 1080, 2340 - 160}, "Vietnamese", true},
        MapLayoutCase{"1x1", 540, 540, std::nullopt, "English", true},
        MapLayoutCase{"1x1", 540, 540, std::nullopt, "Vietnamese", true}),
    [](const testing::TestParamInfo<MapLayoutCase>& shape) {
        return std::string(shape.param.name) + "_" + shape.param.language;
    });

// A window squared while on a map moves the givers (their bubbles opening as there), the car, the joystick
// and the fishing button with its label to where a map built square has them, and back at 9:16 to where a
// map built at 9:16 has them; on a map with the water on either side.
class MapResizeTest : public testing_support::GameScenesFixture {
protected:
    MapResizeTest() { CreateDisplay(540, 960); }

    static std::string Vector(engine::Vector3 v) {
        return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ")";
    }
    std::vector<std::string> Places() {
        std::vector<std::string> rows;
        for (const char* name : {"NPCMission_0", "NPCMission_1", "DialogObject"}) {
            engine::GameObject* object = engine::GameObject::Find(name);
            if (!object) continue;
            std::string row = std::string(name) + " at " + Vector(object->GetTransform()->Position());
            if (auto* giver = object->GetComponent<NPCMission>())
                if (engine::GameObject* bubble = giver->bubbleDialog.Get())
                    row += ", bubble at " + Vector(bubble->GetTransform()->LocalPosition()) + " scaled " +
                           Vector(bubble->GetTransform()->LocalScale());
            rows.push_back(row);
        }
        for (const char* name : {"Joystick", "FishingButton", "FishingLabel"}) {
            std::optional<ScreenRect> drawn = testing_support::UiDrawnOnScreen(name);
            rows.push_back(std::string(name) + (drawn ? " at " + drawn->Describe() : " not drawn"));
        }
        return rows;
    }
    void Resize(int width, int height) {
        engine::Screen::SetOutputSize(width, height);
        StepFrames(2, kDt);
    }
};

TEST_F(MapResizeTest, ASquaredWindowPlacesTheMapAnewAndBack) {
    world().Scenes().LoadScene("Loading");
    StepSeconds(12.0, kDt);
    ASSERT_EQ(world().Scenes().GetActiveScene()->Name(), "Lobby");
    for (const int mapId : {0, 1}) {
        Resize(540, 540);
        ASSERT_NO_FATAL_FAILURE(LoadMainGameOn(mapId));
        const std::vector<std::string> square = Places();
        Resize(540, 960);
        ASSERT_NO_FATAL_FAILURE(LoadMainGameOn(mapId));
        const std::vector<std::string> portrait = Places();
        ASSERT_NE(square, portrait);

        Resize(540, 540);
        EXPECT_EQ(Places(), square) << "map " << mapId << " squared";
        Resize(540, 960);
        EXPECT_EQ(Places(), portrait) << "map " << mapId << " back at 9:16";
    }
}

}  // namespace
