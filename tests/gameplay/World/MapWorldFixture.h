#pragma once
// A map as the main game builds it (the map template of a record with the water on the right), with the
// fishing tests' services, the character's content stand-ins, a scene service that records its requests,
// and the event system routing injected pointer input to the map's joystick. Bus events of the avatar and
// the dialog object land in the journal.
#include <optional>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Joystick.h"
#include "framework/Scene/ISceneService.h"
#include "gameplay/Character/CharFishingFixture.h"
#include "gameplay/SceneFlow/MapManager.h"
#include "gameplay/World/PlayerController.h"

namespace world_test {

using character_test::kStep;
using fishing_test::Journal;

class RecordingScenes : public ISceneService {
public:
    struct Request {
        TypeScene scene;
        TypeLoading loading;
        bool additive;
    };
    engine::Task<std::shared_ptr<engine::SceneLoadOperation>> LoadSceneAsync(TypeScene scene,
                                                                             TypeLoading loading,
                                                                             bool additive) override {
        requests.push_back({scene, loading, additive});
        co_return nullptr;
    }
    engine::Task<std::shared_ptr<engine::SceneLoadOperation>> ReloadSceneAsync() override {
        co_return nullptr;
    }
    engine::Task<> UnloadSceneAsync(TypeScene) override { co_return; }
    std::vector<Request> requests;
};

template <typename Base>
class MapWorldFixtureOn : public fishing_test::FishingFixtureOn<Base> {
protected:
    // The joystick's centre on the screen and its radius (the map template's placement).
    static constexpr engine::Vector2 kStick{300, 420};
    static constexpr float kStickRadius = 160;

    MapWorldFixtureOn() : MapWorldFixtureOn(std::nullopt) {}
    // On the map of `record` (the current map) instead of the fishing tests' map.
    explicit MapWorldFixtureOn(std::optional<DataMapConfig> onMap) : music(this->journal) {
        if (onMap) {
            this->maps.maps = {*onMap};
            this->dataGame.SetCurrentMap(onMap->mapId);
        }
        engine::Input::Reset();
        eventHook_ = events.Install(this->world());
        DataRodConfig rod;
        rod.rodId = 0;
        rod.SecondsDamage = 25;
        rod.FishingLineLength = 8;
        rods.rods = {rod};
        DataCharacterConfig hero;
        hero.characterId = 0;
        characterRecords.characters = {hero};
        characterRecords.traction = 100;
        ServiceLocator::Register<IDataRod>(&rods);
        ServiceLocator::Register<IDataCharacter>(&characterRecords);
        ServiceLocator::Register<ISoundService>(&music);
        ServiceLocator::Register<ISceneService>(&scenes);
        EventBus::AddListener<GameEvent::OnShowInteractedButton>(
            [this](const GameEvent::OnShowInteractedButton& e) {
                this->journal.push_back(std::string("OnShowInteractedButton ") +
                                        (e.IsShow ? "true" : "false") + (e.OnInteract ? " action" : " none"));
                interact = e.OnInteract;
            });
        EventBus::AddListener<GameEvent::OnPlayerFishing>([this](const GameEvent::OnPlayerFishing& e) {
            this->journal.push_back(std::string("OnPlayerFishing ") + (e.IsFishing ? "true" : "false"));
        });
        EventBus::AddListener<GameEvent::OnPlayerDead>(
            [this](const GameEvent::OnPlayerDead&) { this->journal.push_back("OnPlayerDead"); });
        EventBus::AddListener<GameEvent::OnPlayerRespawn>(
            [this](const GameEvent::OnPlayerRespawn&) { this->journal.push_back("OnPlayerRespawn"); });

        const DataMapConfig record = this->maps.maps[0];
        const engine::TemplatePtr mapTemplate = MapManager::CreateTemplate(record);
        map = mapTemplate->Instantiate<MapManager>();
        avatar = map->GetTransform()
                     ->Find("Characters/PlayerChar")
                     ->GetGameObject()
                     ->GetComponent<PlayerController>();
        map->Init();
        this->StepFrames(1, kStep);  // Start
        this->journal.clear();
    }
    ~MapWorldFixtureOn() override {
        this->world().RemoveHook(eventHook_);
        this->world_.reset();  // before the services above go
        engine::Input::Reset();
        engine::Screen::ResetToReference();
    }

    // Holds the joystick at (h, v) of its radius, from the next frame on.
    void Stick(float h, float v) {
        const engine::Vector2 p{kStick.x + h * kStickRadius, kStick.y + v * kStickRadius};
        if (!held_)
            engine::Input::InjectPointerDown(p.x, p.y);
        else
            engine::Input::InjectPointerMove(p.x, p.y);
        held_ = true;
        this->StepFrames(1, kStep);
    }
    void Release() {
        engine::Input::InjectPointerUp(kStick.x, kStick.y);
        held_ = false;
        this->StepFrames(1, kStep);
    }
    engine::Vector3 Where() const { return avatar->GetTransform()->Position(); }
    engine::Vector2 Velocity() const { return avatar->rb->Velocity(); }
    float Facing() const { return avatar->modelTrs->LocalScale().x; }
    engine::Transform* Find(const std::string& path) const { return map->GetTransform()->Find(path); }
    // Puts the avatar somewhere by hand (the next physics step takes the body there).
    void Teleport(engine::Vector3 p) {
        avatar->GetTransform()->SetPosition(p);
        this->StepFrames(2, kStep);
    }
    std::string Animation() {
        auto* skeleton = avatar->GetGameObject()->GetComponentInChildren<engine::SkeletonAnimation>();
        auto entry = skeleton->GetAnimationState()->GetCurrent(0);
        return entry ? entry->Name() : "";
    }

    testing_support::FakeDataRod rods;
    character_test::CharacterRecords characterRecords;
    testing_support::FakeSound music;
    RecordingScenes scenes;
    engine::EventSystem events;
    MapManager* map = nullptr;
    PlayerController* avatar = nullptr;
    engine::Action interact;

private:
    int eventHook_ = 0;
    bool held_ = false;
};

using MapWorldFixture = MapWorldFixtureOn<testing_support::WorldFixture>;

}  // namespace world_test
