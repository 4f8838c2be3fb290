#pragma once
// Covers the screen around scene changes, in one of two looks: two curtains that slide together from the
// sides and apart again (start-up and the way back to the lobby), or a panel with the chosen map's name
// that fades in and out (the way into the main game). Closed, both curtains sit at local x 0; open, the
// left one at -3000 and the right one at +3000. Every slide and fade lasts 0.5 s on the default ease and
// clock, and a transition's completion is attached to the left curtain or to the fade.
//
// IsLoadingDone is false from launch and from each StartTransition until an uncovering has completed.
// Registered as ITransitionService by Initialize, which needs IDataGame and IDataMap.
#include <string>

#include "engine/assets/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/Scene/ITransitionService.h"
#include "framework/Services/IInitializable.h"

namespace engine {
class CanvasGroup;
class Image;
class Sprite;
class Text;
}  // namespace engine

class IDataGame;
class IDataMap;

class TransitionManager : public engine::Component, public ITransitionService, public IInitializable {
public:
    static constexpr float kDuration = 0.5f;    // of every slide and fade
    static constexpr float kOpenX = 3000.0f;    // distance of an open curtain from the middle
    static constexpr int kSortingOrder = 1000;  // above every other canvas

    // Design time.
    engine::Ref<engine::Image> ImageLeft;
    engine::Ref<engine::Image> ImageRight;
    engine::Ref<engine::Text> textTitleMap;
    engine::Ref<engine::Image> imageMap;              // the current map's picture, over its title
    engine::Ref<engine::CanvasGroup> CanvasGroupMap;  // alpha fades the map-title panel

    float StartTransition(TypeLoading typeLoading, engine::Action actionStart, engine::Action actionDone,
                          float startDelay = 0) override;
    float StopTransition(TypeLoading typeLoading, engine::Action actionStop, engine::Action actionDone,
                         float startDelay = 0) override;
    bool IsLoadingDone() override { return isLoadingDone; }

    void Initialize() override;

    // The transition canvas: curtains open, map-title panel hidden (TransitionManagerTemplate.cpp).
    static engine::TemplatePtr CreateTemplate();

protected:
    void OnDestroy() override;

private:
    // Slides a curtain to local x over kDuration after `delay`; onArrive runs when it has arrived.
    void SlideCurtain(const engine::Ref<engine::Image>& curtain, float x, float delay,
                      engine::Action onArrive);
    void SlideCurtains(float leftX, float rightX, float delay, engine::Action onLeftArrived);
    void FadeMap(float from, float to, float delay, engine::Action onDone);
    std::string MapTitle();
    // The current map's picture, or none without a record or a picture.
    const engine::Sprite* MapPicture() const;

    TypeLoading typeLoading = TypeLoading::InitialLoading;  // of the last StartTransition
    IDataMap* dataMap = nullptr;
    IDataGame* dataGame = nullptr;
    bool isTransitioning = false;  // set by every start; cleared when a start-up covering completes
    bool isLoadSceneDone = false;  // StopTransition was called since the last start
    bool isLoadingDone = false;
};
