/*
 * Races a timed bar fill against an ad poll, both working on one lobby load whose activation is
 * held back. RunLoad advances the bar every frame and, once it is full, runs RunTimedPath;
 * RoutineShowAds passes a ready ad to ChangeSceneNow, whose tween ends in OnOpenGameAd. The two
 * sequences share the load operation, the bar and isLoadedScene, and each goes through
 * CoverIfNeeded, HideView and LetLobbyIn in that order. Initialize has to come first, because it
 * fetches the scene service RunLoad depends on.
 */
#include "framework/LoadScene/LoadingInitialGame.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/render/TextAnchor.h"
#include "engine/task/Awaitables.h"
#include "engine/task/Routine.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "framework/Scene/ISceneAds.h"
#include "framework/Scene/ISceneService.h"
#include "framework/Scene/ITransitionService.h"
#include "framework/Services/ServiceLocator.h"

namespace {
// The start-up error, under the title, in a dark red that reads on the sky.
constexpr int kErrorFontSize = 44;
constexpr engine::Color kErrorColor{0.55f, 0.05f, 0.05f, 1};
constexpr engine::Vector2 kErrorSize{960, 420};
constexpr float kBarStart = 0.06f;
constexpr float kPollSeconds = 2.0f;
constexpr float kAdFillSeconds = 2.0f;
constexpr float kHideAfterCover = 0.1f;
constexpr float kLetInAfterHide = 0.05f;
constexpr float kDestroyAfterLetIn = 5.0f;
}  // namespace

ITransitionService* LoadingInitialGame::transition() const {
    return ServiceLocator::Get<ITransitionService>();
}

engine::Task<> LoadingInitialGame::Initialize() {
    sceneService = ServiceLocator::Get<ISceneService>();
    isLoadedScene = false;
    // The loader has to survive the switch to the lobby scene, since hiding the view and
    // destroying the object are timed from here.
    engine::DontDestroyOnLoad(GetGameObject());
    engine::StartRoutine(this, [this] { return RoutineShowAds(); });
    co_await RunLoad(engine::Ref<LoadingInitialGame>(this));
}

engine::Task<> LoadingInitialGame::RunLoad(engine::Ref<LoadingInitialGame> self) {
    // The start-up kind comes with no transition and no interstitial, and the scene service's first
    // request is never dropped, so this completes at once.
    Operation op = co_await self->sceneService->LoadSceneAsync(TypeScene::Lobby, TypeLoading::InitialLoading);
    if (!op) throw std::runtime_error("LoadingInitialGame: the lobby scene cannot be loaded");
    LoadingInitialGame* me = self.Get();
    if (!me) co_return;
    me->operation = op;
    // Held back before the first wait below, so the lobby cannot activate until LetLobbyIn or
    // OnOpenGameAd sets this to true.
    op->allowSceneActivation = false;

    const float total = static_cast<float>(me->timeLoading);
    float elapsed = 0;
    // One pass per frame, starting in the frame of the request.
    while (!op->IsDone()) {
        // Once elapsed reaches total this branch is closed, so the timed path starts at most once
        // and later passes only wait for the load. It starts only from in here, which needs
        // timeLoading above zero.
        if (elapsed < total) {
            elapsed += engine::Time::DeltaTime();
            // The bar starts at 6% and the elapsed share fills the other 94%: with timeLoading 3,
            // 1.5 s gives 0.06 + 0.94 * 0.5 = 0.53. The clamp keeps a long last frame from
            // overshooting 1.
            const float fill = kBarStart + (1.0f - kBarStart) * std::clamp(elapsed / total, 0.0f, 1.0f);
            if (LoadingInitialGame* loader = self.Get())
                if (engine::Image* bar = loader->progressBar.Get()) bar->SetFillAmount(fill);
            if (fill >= 1.0f) co_await RunTimedPath(self, op);
        }
        co_await engine::NextFrame();
    }
}

engine::Task<> LoadingInitialGame::RunTimedPath(engine::Ref<LoadingInitialGame> self, Operation op) {
    // Used as it stands when the loader is already gone: nothing is left to cover, but the lobby
    // must still be let in.
    float wait = kHideAfterCover;
    if (LoadingInitialGame* me = self.Get()) wait = me->CoverIfNeeded();
    co_await engine::Delay(wait);
    if (LoadingInitialGame* me = self.Get()) me->HideView();
    co_await engine::Delay(kLetInAfterHide);
    LetLobbyIn(self, op);
    co_await engine::Delay(kDestroyAfterLetIn);
    if (LoadingInitialGame* me = self.Get()) engine::Destroy(me->GetGameObject());
}

engine::Task<> LoadingInitialGame::RoutineShowAds() {
    // Bound to the loader: it stops when the loader is destroyed. It looks neither at isLoadedScene nor
    // at the remove-ads entitlement.
    while (true) {
        // The wait precedes the check, so the first question comes at 2 s; with timeLoading 3 that
        // is the only one before the timed fill ends.
        co_await engine::Delay(kPollSeconds);
        if (IsOpenGameAdReady()) {
            ChangeSceneNow();
            co_return;
        }
    }
}

bool LoadingInitialGame::IsOpenGameAdReady() {
    return ServiceLocator::Get<ISceneAds>()->IsOpenGameAdReady();
}

void LoadingInitialGame::ChangeSceneNow() {
    engine::Ref<LoadingInitialGame> self(this);
    // Held apart from the loader so the tween can check the image itself; when the image is gone
    // the getter reports 1, and completion still leads to OnOpenGameAd.
    engine::Ref<engine::Image> bar = progressBar;
    // No tween target: this and the delayed calls below run to their end even once the loader is gone.
    engine::Tweens::To([bar] { return bar ? bar->FillAmount() : 1.0f; },
                       [bar](float value) {
                           if (engine::Image* image = bar.Get()) image->SetFillAmount(value);
                       },
                       1.0f, kAdFillSeconds)
        .OnComplete([self, op = operation] { OnOpenGameAd(self, op); });
}

void LoadingInitialGame::OnOpenGameAd(engine::Ref<LoadingInitialGame> self, Operation op) {
    // Closing that ad calls nothing.
    ServiceLocator::Get<ISceneAds>()->ShowAdsOpenGame();
    // The lobby comes up behind the ad.
    if (op) op->allowSceneActivation = true;
    float wait = kHideAfterCover;
    if (LoadingInitialGame* me = self.Get()) wait = me->CoverIfNeeded();
    // Each call is scheduled inside the previous one, so the delays add up: the view hides after
    // wait, LetLobbyIn follows 0.05 s later and the destroy 5 s after that.
    engine::Tweens::DelayedCall(wait, [self, op] {
        if (LoadingInitialGame* me = self.Get()) me->HideView();
        engine::Tweens::DelayedCall(kLetInAfterHide, [self, op] {
            LetLobbyIn(self, op);
            engine::Tweens::DelayedCall(kDestroyAfterLetIn, [self] {
                if (LoadingInitialGame* me = self.Get()) engine::Destroy(me->GetGameObject());
            });
        });
    });
}

// Starts the curtains as a side effect and adds a 0.1 s margin to the duration they report: 0.5 s
// of curtains would give 0.6, while a lobby already let in gives just 0.1.
float LoadingInitialGame::CoverIfNeeded() {
    if (isLoadedScene) return kHideAfterCover;
    return transition()->StartTransition(TypeLoading::InitialLoading, nullptr, nullptr, 0) + kHideAfterCover;
}

void LoadingInitialGame::HideView() {
    if (engine::GameObject* view = objRender.Get()) view->SetActive(false);
}

void LoadingInitialGame::ShowStartUpError(const std::string& message) {
    engine::GameObject* view = objRender.Get();
    if (!view) return;
    // HideView may have switched the view off already, and the message would stay invisible under
    // an inactive parent.
    view->SetActive(true);
    engine::Text* text = errorText.Get();
    // Created on the first error and reused afterwards, so a second message replaces the first
    // instead of overlapping it.
    if (!text) {
        text = engine::UiBuilder::CreateText("StartUpError", view->GetTransform(), "", kErrorFontSize,
                                             kErrorColor, engine::TextAnchor::MiddleCenter, kErrorSize);
        engine::UiBuilder::Place(engine::RectTransform::Of(text->GetGameObject()), {0.5f, 0.38f},
                                 {0.5f, 0.5f}, {0, 0});
        errorText = text;
    }
    text->text = message;
}

// Takes the operation as an argument because the loader that stores it may be destroyed by now;
// activation and StartAds go ahead without it. Setting isLoadedScene is what makes a later
// CoverIfNeeded skip the curtains.
void LoadingInitialGame::LetLobbyIn(const engine::Ref<LoadingInitialGame>& self, const Operation& op) {
    if (op) op->allowSceneActivation = true;
    if (LoadingInitialGame* me = self.Get()) me->isLoadedScene = true;
    ServiceLocator::Get<ISceneAds>()->StartAds();
}
