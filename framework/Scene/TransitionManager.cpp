/*
 * Runs each screen cover as a pair of calls: the start records the kind and resets the progress
 * flags, and the stop reads that recorded kind to undo the same cover. Both return a computed time
 * at once, while tweens do the movement and their completions run the callers' actions and update
 * the flags. At start-up the stop may come before the curtains have met, so the flags decide which
 * of the two calls opens them.
 */
#include "framework/Scene/TransitionManager.h"

#include <string>

#include "data/Services/IDataGame.h"
#include "data/Services/IDataMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/l10n/Localization.h"
#include "engine/render/Sprites.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Services/ServiceLocator.h"

void TransitionManager::Initialize() {
    // An instance registered earlier keeps the service. OnDestroy compares with this for the same
    // reason: a second instance that goes away must not remove the first one's registration.
    if (!ServiceLocator::TryGet<ITransitionService>()) ServiceLocator::Register<ITransitionService>(this);
    engine::DontDestroyOnLoad(GetGameObject());
    dataGame = ServiceLocator::Get<IDataGame>();
    dataMap = ServiceLocator::Get<IDataMap>();
}

void TransitionManager::OnDestroy() {
    if (ServiceLocator::TryGet<ITransitionService>() == this)
        ServiceLocator::Unregister<ITransitionService>();
}

float TransitionManager::StartTransition(TypeLoading kind, engine::Action actionStart,
                                         engine::Action actionDone, float startDelay) {
    if (actionStart) actionStart();
    isLoadSceneDone = false;
    isLoadingDone = false;
    typeLoading = kind;
    // Read only by the start-up case of StopTransition and cleared only by the start-up covering,
    // so for the other two kinds it stays true without effect.
    isTransitioning = true;

    // The callbacks below can outlive this component, so they hold a Ref and check it before they
    // touch a member.
    engine::Ref<TransitionManager> self(this);
    switch (kind) {
        case TypeLoading::InGameToLobby:
            SlideCurtains(0, 0, startDelay, actionDone);
            break;
        case TypeLoading::LobbyToInGame:
            if (engine::Text* title = textTitleMap.Get()) title->text = MapTitle();
            if (engine::Image* picture = imageMap.Get()) picture->sprite = MapPicture();
            // Alpha is zeroed before the panel is activated, so that it does not show during
            // startDelay, before the fade begins.
            if (engine::CanvasGroup* group = CanvasGroupMap.Get()) {
                group->alpha = 0;
                group->GetGameObject()->SetActive(true);
            }
            FadeMap(0, 1, startDelay, actionDone);
            break;
        case TypeLoading::InitialLoading:
            // With no delay the curtains meet at 0.5 s. If StopTransition came at 0.2 s,
            // isLoadSceneDone is already true here, the curtains open at once and isLoadingDone
            // turns true at about 1.0 s. In that case actionDone runs after the opening instead of
            // after the closing.
            SlideCurtains(0, 0, startDelay, [self, actionDone, startDelay] {
                TransitionManager* me = self.Get();
                if (!me) return;
                me->isTransitioning = false;
                if (!me->isLoadSceneDone) {
                    if (actionDone) actionDone();
                    return;
                }
                // StopTransition came while the curtains were closing: open them now.
                me->SlideCurtains(-kOpenX, kOpenX, startDelay, [self, actionDone] {
                    if (actionDone) actionDone();
                    if (TransitionManager* opened = self.Get()) opened->isLoadingDone = true;
                });
            });
            break;
    }
    // Computed, not measured: a startDelay of 0.25 gives 0.75. SceneService waits this long before
    // it starts the load, so it must match the tweens' delay plus duration.
    return kDuration + startDelay;
}

float TransitionManager::StopTransition(TypeLoading, engine::Action actionStop, engine::Action actionDone,
                                        float startDelay) {
    if (actionStop) actionStop();
    isLoadSceneDone = true;

    engine::Ref<TransitionManager> self(this);
    // actionDone runs before the flag is set, so a callback that asks IsLoadingDone still gets
    // false. It also runs when the manager itself is gone.
    auto uncovered = [self, actionDone] {
        if (actionDone) actionDone();
        if (TransitionManager* me = self.Get()) me->isLoadingDone = true;
    };
    switch (typeLoading) {
        case TypeLoading::InitialLoading:
            // Still closing: the closing's completion opens them.
            if (isTransitioning) return 0;
            SlideCurtains(-kOpenX, kOpenX, startDelay, uncovered);
            break;
        case TypeLoading::InGameToLobby:
            SlideCurtains(-kOpenX, kOpenX, startDelay, uncovered);
            break;
        case TypeLoading::LobbyToInGame:
            // The panel is deactivated only after its fade has ended. A missing panel still gets
            // here through FadeMap's delayed call, so isLoadingDone is set all the same.
            FadeMap(1, 0, startDelay, [self, actionDone] {
                if (actionDone) actionDone();
                TransitionManager* me = self.Get();
                if (!me) return;
                if (engine::CanvasGroup* group = me->CanvasGroupMap.Get())
                    group->GetGameObject()->SetActive(false);
                me->isLoadingDone = true;
            });
            break;
    }
    return startDelay + kDuration;
}

// Both curtains share one delay and duration, so the left one's arrival stands for the pair and
// the completion runs once.
void TransitionManager::SlideCurtains(float leftX, float rightX, float delay, engine::Action onLeftArrived) {
    SlideCurtain(ImageLeft, leftX, delay, std::move(onLeftArrived));
    SlideCurtain(ImageRight, rightX, delay, nullptr);
}

void TransitionManager::SlideCurtain(const engine::Ref<engine::Image>& curtain, float x, float delay,
                                     engine::Action onArrive) {
    engine::Image* image = curtain.Get();
    if (!image) {
        // Without the curtain the screen is not covered, but the callers still get their completion.
        engine::Log::Error("TransitionManager: a curtain image is missing");
        if (onArrive) engine::Tweens::DelayedCall(delay + kDuration, [onArrive] { onArrive(); });
        return;
    }
    engine::Ref<engine::Transform> transform(image->GetTransform());
    engine::TweenHandle tween =
        engine::Tweens::To([transform] { return transform ? transform->LocalPosition().x : 0.0f; },
                           [transform](float value) {
                               if (engine::Transform* t = transform.Get()) {
                                   // The position is read afresh at every step and only x is
                                   // replaced, which leaves y and z as they are.
                                   engine::Vector3 position = t->LocalPosition();
                                   position.x = value;
                                   t->SetLocalPosition(position);
                               }
                           },
                           x, kDuration);
    tween.SetTarget(image->GetTransform()).SetDelay(delay);
    if (onArrive) tween.OnComplete([onArrive] { onArrive(); });
}

// Fades the panel's alpha between two given values: 0 to 1 covers, 1 to 0 uncovers. Without a
// panel, onDone still runs after the same delay plus duration, so a transition does not wait for
// ever.
void TransitionManager::FadeMap(float from, float to, float delay, engine::Action onDone) {
    engine::CanvasGroup* group = CanvasGroupMap.Get();
    if (!group) {
        engine::Log::Error("TransitionManager: the map-title panel is missing");
        if (onDone) engine::Tweens::DelayedCall(delay + kDuration, [onDone] { onDone(); });
        return;
    }
    engine::Ref<engine::CanvasGroup> ref(group);
    engine::TweenHandle tween = engine::Tweens::To([ref] { return ref ? ref->alpha : 0.0f; },
                                                   [ref](float value) {
                                                       if (engine::CanvasGroup* g = ref.Get())
                                                           g->alpha = value;
                                                   },
                                                   to, kDuration);
    tween.From(from).SetTarget(group).SetDelay(delay);
    if (onDone) tween.OnComplete([onDone] { onDone(); });
}

// Gives null when a service, the map's record or its icon name is missing, and logs nothing
// itself; MapTitle reports the first two.
const engine::Sprite* TransitionManager::MapPicture() const {
    const DataMapConfig* config =
        dataGame && dataMap ? dataMap->GetMapConfig(dataGame->GetCurrentMap()) : nullptr;
    return config && !config->icon.empty() ? engine::Sprites::Get(config->icon) : nullptr;
}

// A failure gives an empty title and a log entry, so the transition goes on without a name.
std::string TransitionManager::MapTitle() {
    if (!dataGame || !dataMap) {
        engine::Log::Error("TransitionManager: the map title needs Initialize first");
        return "";
    }
    const int currentMap = dataGame->GetCurrentMap();
    const DataMapConfig* config = dataMap->GetMapConfig(currentMap);
    if (!config) {
        engine::Log::Error("TransitionManager: no map record for the current map " +
                           std::to_string(currentMap));
        return "";
    }
    // The key is built from the record's own mapId: 3 gives "Map/Data/3/Name".
    return engine::Localization::GetTranslation("Map/Data/" + std::to_string(config->mapId) + "/Name");
}
