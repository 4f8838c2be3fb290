/*
 * Runs a scene load and a countdown side by side. Start launches the Countdown routine, which
 * holds the loaded scene back, waits out valTime, then releases the scene and requests the ad.
 */
#include "monetisation/DevTools/MoveScene.h"

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/task/Awaitables.h"
#include "engine/task/Routine.h"
#include "monetisation/Ads/AdsManager.h"

void MoveScene::Start() {
    engine::StartRoutine(this, [this] { return Countdown(); });
}

engine::Task<> MoveScene::Countdown() {
    // An unknown scene is logged by the scene manager; the countdown still runs and asks for the ad.
    std::shared_ptr<engine::SceneLoadOperation> operation =
        engine::World::Current().Scenes().LoadSceneAsync(kTestScene, engine::LoadSceneMode::Single);
    // Set before the first wait, so the scene cannot open during the countdown.
    if (operation) operation->allowSceneActivation = false;

    // A valTime of 5 shows 5, 4, 3, 2, 1 over five one-second waits; 0 or less skips the loop and
    // opens the scene at once.
    while (valTime > 0) {
        if (engine::Text* label = textTime.Get()) label->text = std::to_string(valTime);
        co_await engine::Delay(1.0f);
        --valTime;
    }
    engine::Log::Info(std::string("MoveScene: opening ") + kTestScene);
    if (operation) operation->allowSceneActivation = true;
    AdsManager::Instance()->ShowAppOpen();
}
