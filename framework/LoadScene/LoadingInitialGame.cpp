#include "framework/LoadScene/LoadingInitialGame.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/World.h"
#include "engine/task/Awaitables.h"
#include "engine/time/Time.h"

engine::Task<> LoadingInitialGame::Initialize() {
    engine::DontDestroyOnLoad(GetGameObject());
    operation = engine::World::Current().Scenes().LoadSceneAsync("Lobby");
    if (!operation) throw std::runtime_error("The lobby scene cannot be loaded");
    operation->allowSceneActivation = false;
    float elapsed = 0;
    const float total = static_cast<float>(timeLoading);
    while (!operation->IsDone()) {
        if (elapsed < total) {
            elapsed += engine::Time::DeltaTime();
            progress_ = 0.06f + (1.0f - 0.06f) * std::clamp(elapsed / total, 0.0f, 1.0f);
            if (progress_ >= 1.0f) operation->allowSceneActivation = true;
        } else {
            operation->allowSceneActivation = true;
        }
        co_await engine::NextFrame();
    }
}
