#include "SceneFlowFixture.h"

#include "data/Services/IDataCoin.h"
#include "data/Services/IDataUser.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Joystick.h"

namespace sceneflow_test {

void RecordingCharacter::InitDataMap(engine::Transform* posSqawn, engine::Joystick* joystick) {
    journal->push_back(GetName() + ".InitDataMap " + (posSqawn ? posSqawn->GetName() : "none") + " " +
                       (joystick ? joystick->GetName() : "none"));
}

SceneFlowFixture::SceneFlowFixture() {
    ServiceLocator::ClearAll();
    EventBus::ClearAll();
    engine::KeyValueStore::SetCurrent(&store);
    engine::WallClock::SetCurrent(&clock);
    DataGame::IsRemoveAds = false;
}

SceneFlowFixture::~SceneFlowFixture() {
    world_.reset();
    ServiceLocator::ClearAll();
    EventBus::ClearAll();
    engine::Templates::Clear();
    engine::WallClock::SetCurrent(nullptr);
    engine::KeyValueStore::SetCurrent(nullptr);
    DataGame::IsRemoveAds = false;
}

void SceneFlowFixture::RegisterAll() {
    ServiceLocator::Register<IDataGame>(&dataGame);
    ServiceLocator::Register<IDataCoin>(&dataCoin);
    ServiceLocator::Register<IDataUser>(&dataUser);
    ServiceLocator::Register<IDataMap>(&maps);
    ServiceLocator::Register<ITransitionService>(&transition);
    ServiceLocator::Register<IPopupSerive>(&popups);
    ServiceLocator::Register<ISoundService>(&sound);
    ServiceLocator::Register<IMonetService>(&monet);
    ServiceLocator::Register<ISceneService>(&scenes);
}

}  // namespace sceneflow_test
