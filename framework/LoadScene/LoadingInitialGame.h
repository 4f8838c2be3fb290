#pragma once
// The first loader of the "Loading" scene: brings the lobby in behind a filling bar.
// This form loads the lobby with its activation held back, fills `progress` over `timeLoading`
// seconds of scaled time, then lets the lobby in and completes once the load reports done.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/SceneManager.h"
#include "engine/task/Task.h"

class LoadingInitialGame : public engine::Component {
public:
    int timeLoading = 3;  // seconds the bar takes to fill

    // Awaited by the start-up sequence; completes once the lobby is in.
    engine::Task<> Initialize();

    float Progress() const { return progress_; }

private:
    std::shared_ptr<engine::SceneLoadOperation> operation;
    float progress_ = 0;
};
