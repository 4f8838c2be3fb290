/*
 * Sets up and tears down the state shared by the scene-flow tests, and hands out the fixture's own
 * members as services once a test asks for them.
 */
#include "SceneFlowFixture.h"

#include "data/Services/IDataCoin.h"
#include "data/Services/IDataUser.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Joystick.h"
#include "support/GameSession.h"

namespace sceneflow_test {

void RecordingCharacter::InitDataMap(engine::Transform* posSqawn, engine::Joystick* joystick) {
    // A null argument is journalled as "none", so a missing joystick still leaves a line to
    // compare.
    journal->push_back(GetName() + ".InitDataMap " + (posSqawn ? posSqawn->GetName() : "none") + " " +
                       (joystick ? joystick->GetName() : "none"));
}

SceneFlowFixture::SceneFlowFixture() {
    testing_support::SetUpGameGlobals(store, clock);
}

SceneFlowFixture::~SceneFlowFixture() {
    // The world belongs to the base class and would otherwise outlive this fixture's journal and
    // services, which its objects may still point to.
    world_.reset();
    testing_support::TearDownGameGlobals();
}

// Not called by the constructor; a test that needs a different IDataMap registers its own
// afterwards.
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
