#pragma once
// The loading screen of the "Loading" scene. The start-up sequence awaits Initialize, which loads the lobby
// with its activation held back and fills the bar over `timeLoading` seconds, while an ad poll asks every
// 2 s whether an open-game ad is ready. When the bar fills first (the timed path) the loader covers the
// screen with the start-up curtains and lets the lobby in; when an ad is ready first (the ad path) it fills
// the bar over 2 s, shows the ad and lets the lobby in behind it. Both paths hide the view, enable the
// return-to-foreground ads, start the ad pacing and destroy the loader 5 s later.
//
// The paths do not exclude each other: the poll runs until the loader is destroyed, and whichever path
// comes second skips the covering (isLoadedScene) but repeats the rest. The load routine and the ad path's
// tweens outlive the loader, so they reach it only through a handle checked after every wait.
#include <memory>
#include <string>

#include "engine/assets/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/task/CancelToken.h"
#include "engine/task/Task.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class ISceneService;
class ITransitionService;

class LoadingInitialGame : public engine::Component {
public:
    // Design time.
    engine::Ref<engine::Image> progressBar;     // its fill amount is the shown progress
    engine::Ref<engine::GameObject> objRender;  // the view, hidden before the lobby is let in
    int timeLoading = 3;                        // seconds the timed fill takes

    // Awaited once by the start-up sequence; completes when the load routine does: on the timed path
    // right after the loader destroyed itself, on the ad path once the lobby is in.
    engine::Task<> Initialize();

    bool IsLoadedScene() const { return isLoadedScene; }
    // Writes why start-up stopped on the loading view, which stays up.
    void ShowStartUpError(const std::string& message);

    // The loading view: background, title and progress bar (LoadingInitialGameTemplate.cpp).
    static engine::TemplatePtr CreateTemplate();

private:
    using Operation = std::shared_ptr<engine::SceneLoadOperation>;

    static engine::Task<> RunLoad(engine::Ref<LoadingInitialGame> self);
    static engine::Task<> RunTimedPath(engine::Ref<LoadingInitialGame> self, Operation op);
    engine::Task<> RoutineShowAds();
    void ChangeSceneNow();
    static void OnOpenGameAd(engine::Ref<LoadingInitialGame> self, Operation op);
    // Activation, foreground ads and pacing: the common end of both paths.
    static void LetLobbyIn(const engine::Ref<LoadingInitialGame>& self, const Operation& op);
    // The seconds until the screen is covered: the start-up curtains, unless the lobby is already in.
    float CoverIfNeeded();
    void HideView();
    static bool IsOpenGameAdReady();
    ITransitionService* transition() const;

    Operation operation;                                            // the lobby's load
    engine::CancelToken routineLoad = engine::CancelToken::None();  // never set
    ISceneService* sceneService = nullptr;
    bool isLoadedScene = false;           // a path has let the lobby in
    engine::Ref<engine::Text> errorText;  // made when start-up fails
};
