#pragma once
// Shared by the fight HUD tests: a main camera (orthographic size 5 at the origin: one world unit is 192
// canvas units), an overlay canvas at the reference size, English and Vietnamese fish names, and the two
// panels made from their templates.
#include <string>
#include <vector>

#include "data/Fish/DataFishConfig.h"
#include "engine/core/GameObject.h"
#include "engine/l10n/Localization.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "gameplay/FightHud/UiDamageVeiw.h"
#include "gameplay/FightHud/UiFishVeiw.h"
#include "gameplay/FightHud/UiTextCriticalDamage.h"
#include "gameplay/FightHud/UiTextDamage.h"
#include "support/WorldFixture.h"

namespace fighthud_test {

inline constexpr float kDt = 1.0f / 64.0f;
inline constexpr float kUnit = 192;  // canvas units per world unit

class FightHudFixture : public testing_support::WorldFixture {
protected:
    FightHudFixture() {
        engine::Localization::Reset();
        engine::Localization::LoadJson(nlohmann::json::parse(R"({
            "languages": ["English", "Vietnamese"],
            "terms": {"FishData/Data/Fish/Amberjack/Name": ["Amberjack", "Cá cam"]}
        })"));
        engine::Localization::SetCurrentLanguage("English");

        engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->GetTransform()->SetPosition({0, 0, -10});
        camera = cameraObject->AddComponent<engine::Camera>();

        canvas = engine::UiBuilder::CreateCanvas("HudCanvas");
        fishVeiw = UiFishVeiw::CreateTemplate()->Instantiate<UiFishVeiw>(canvas->GetTransform());
        damageVeiw = UiDamageVeiw::CreateTemplate()->Instantiate<UiDamageVeiw>(canvas->GetTransform());
        StepFrames(1, kDt);  // Start
    }
    ~FightHudFixture() override {
        world_.reset();
        engine::Localization::Reset();
    }

    static DataFishConfig Amberjack() {
        DataFishConfig fish;
        fish.idFish = 3;
        fish.fishName = "Amberjack";
        fish.maxHp = 300;
        fish.pounds = 12.5f;
        return fish;
    }

    engine::Camera* camera = nullptr;
    engine::Canvas* canvas = nullptr;
    UiFishVeiw* fishVeiw = nullptr;
    UiDamageVeiw* damageVeiw = nullptr;
};

}  // namespace fighthud_test
