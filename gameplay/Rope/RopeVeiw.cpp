/*
 * Moves the two points of a line renderer through cast, bite and reel-in, and turns the end's
 * position back into a length. Init comes first and supplies the rod tip; OnStartFishing then
 * flies point 1 to the water, OnGetFish ties it to a transform that UpdateFollow copies, and
 * OnEndFishing pulls it back. The water point and tip position left by the last cast are the scale
 * for the length functions. The tween callbacks hold a Ref to the view and look it up on each run,
 * so they do nothing once it is destroyed.
 */
#include "gameplay/Rope/RopeVeiw.h"

#include <cmath>
#include <string>
#include <utility>

#include "data/Map/DataMapConfig.h"
#include "data/Services/DataGame.h"
#include "data/Services/IDataGame.h"
#include "data/Services/IDataMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "framework/Services/ServiceLocator.h"
#include "framework/Sound/ISoundService.h"

void RopeVeiw::Start() {
    soundService = ServiceLocator::TryGet<ISoundService>();
}

void RopeVeiw::Init(engine::Transform* _transformStartFollow) {
    if (engine::LineRenderer* line = lineRenderer.Get()) {
        line->SetPositionCount(2);
        line->SetEnabled(false);
    } else {
        engine::Log::Error("RopeVeiw: no line renderer is set");
    }
    transformStartFollow = _transformStartFollow;
    dataGame = ServiceLocator::TryGet<IDataGame>();
    dataMap = ServiceLocator::TryGet<IDataMap>();
    if (dataGame && dataMap) {
        const int idMap = dataGame->GetCurrentMap();
        if (const DataMapConfig* map = dataMap->GetMapConfig(idMap))
            directionMap = map->directionMap;
        else
            engine::Log::Error("RopeVeiw: no map record with id " + std::to_string(idMap) +
                               "; the water side stays as it was");
    } else {
        engine::Log::Error("RopeVeiw: the game-state or map service is not registered");
    }
    ShowPhao(false);
}

void RopeVeiw::OnStartFishing(engine::Vector2 _waterPostion, float _kDistance, engine::Action actionDone) {
    tweenReelIn_.Kill();
    tweenCast_.Kill();
    // The previous fish's head is no end of a new line.
    transformEndFollow.Reset();
    waterPostion = {_waterPostion.x, _waterPostion.y, 0};
    kDistance = _kDistance;

    const engine::Vector3 tip = RodTip();
    // Set before the first tween step, so a length read at once is scaled by this cast and not by
    // the previous one.
    initialHeadFollow = tip;
    UpdateRopeWidth(ropeWidthDefault);
    if (engine::LineRenderer* line = lineRenderer.Get()) {
        line->SetEnabled(true);
        // Both points start on the tip; otherwise the enabled line would show the end of the last
        // cast for a moment.
        line->SetPosition(0, tip);
        line->SetPosition(1, tip);
    }
    // From here UpdateFollow keeps point 0 on the tip while the tween moves point 1. The two do
    // not compete for point 1, because the end transform was reset above.
    isFishing = true;
    ShowPhao(true, tip);

    engine::Ref<RopeVeiw> self(this);
    tweenCast_ = engine::Tweens::Value(0, 1, TIME_CAST,
                                       [self](float value) {
                                           RopeVeiw* view = self.Get();
                                           if (!view) return;
                                           const float u = engine::Clamp(value, 0, 1);
                                           // The tip is read again on each step, since the
                                           // character may move during the flight. With the tip at
                                           // x 2, the water at x 6 and u 0.5, the end is at x 4.
                                           const engine::Vector3 from = view->RodTip();
                                           const engine::Vector3 p = from + (view->waterPostion - from) * u;
                                           if (engine::LineRenderer* line = view->lineRenderer.Get())
                                               line->SetPosition(1, p);
                                           view->ShowPhao(true, p);
                                           view->initialHeadFollow = from;
                                       })
                     .SetEase(engine::Ease::Linear)
                     .SetTarget(this)
                     .OnComplete([self, actionDone = std::move(actionDone)] {
                         RopeVeiw* view = self.Get();
                         if (!view) return;
                         // Start may have found no sound service, or may not have run yet, so the
                         // lookup is tried again before the landing sound.
                         if (!view->soundService)
                             view->soundService = ServiceLocator::TryGet<ISoundService>();
                         if (view->soundService)
                             view->soundService->PlaySFX(AudioKey::Sfx_PhaoCauTramNuoc, false, 1);
                         if (engine::LineRenderer* line = view->lineRenderer.Get())
                             line->SetPosition(1, view->waterPostion);
                         // From now on the tip position is frozen: the length scale belongs to the
                         // landing, and a rod that moves later does not change it.
                         view->initialHeadFollow = view->RodTip();
                         view->ShowPhao(false);
                         if (actionDone) actionDone();
                         // The callback may have destroyed the view.
                         if (RopeVeiw* still = self.Get()) still->ShowSplash(still->waterPostion);
                     });
}

void RopeVeiw::OnGetFish(engine::Transform* _transformEndFollow) {
    // Point 1 jumps to the head at the next UpdateFollow; until then it stays where the cast left
    // it.
    transformEndFollow = _transformEndFollow;
    isFishing = true;
    ShowPhao(false);
    HideSplash();
}

void RopeVeiw::OnEndFishing(engine::Action actionDone) {
    tweenCast_.Kill();
    tweenReelIn_.Kill();
    // Cleared before the tween starts, or UpdateFollow would put point 1 back on the fish's head
    // each frame. It also makes GetFishRope return 0 during the reel-in, and leaves point 0 where
    // it was last drawn.
    isFishing = false;
    engine::LineRenderer* line = lineRenderer.Get();
    // The reel-in starts from wherever the line ends now: in mid-flight, on the water or at the
    // fish.
    const engine::Vector3 end = line ? line->GetPosition(1) : RodTip();
    const engine::Vector2 from{end.x, end.y};
    UpdateRopeWidth(ropeWidthDefault);
    ShowPhao(false);

    engine::Ref<RopeVeiw> self(this);
    tweenReelIn_ =
        engine::Tweens::Value(0, 1, TIME_REEL_IN,
                              [self, from](float value) {
                                  RopeVeiw* view = self.Get();
                                  if (!view) return;
                                  const float u = engine::Clamp(value, 0, 1);
                                  const engine::Vector3 tip = view->RodTip();
                                  // The end closes in on the tip's present position: from x 6 to a
                                  // tip at x 2, u 0.25 gives x 5. Only x and y of the old end are
                                  // kept, so z runs from 0 to the tip's z.
                                  if (engine::LineRenderer* rope = view->lineRenderer.Get())
                                      rope->SetPosition(1, {from.x + u * (tip.x - from.x),
                                                            from.y + u * (tip.y - from.y), u * tip.z});
                              })
            .SetEase(engine::Ease::Linear)
            .SetTarget(this)
            .OnComplete([self, actionDone = std::move(actionDone)] {
                RopeVeiw* view = self.Get();
                if (!view) return;
                if (engine::LineRenderer* rope = view->lineRenderer.Get()) rope->SetEnabled(false);
                view->kDistance = 0;
                if (actionDone) actionDone();
                if (RopeVeiw* still = self.Get()) still->transformEndFollow.Reset();
            });
    // At once, not when the line is in.
    HideSplash();
}

void RopeVeiw::ActiveRenderRope(bool isActive) {
    // Hiding does not outlast the next cast or reel-in, as both set the default width again.
    UpdateRopeWidth(isActive ? ropeWidthDefault : 0);
}

void RopeVeiw::UpdateRopeWidth(float width) {
    if (engine::LineRenderer* line = lineRenderer.Get()) line->SetWidth(width);
}

// The points are handled separately: with no end transform, point 1 is left to the cast tween or
// stays on the water point.
void RopeVeiw::UpdateFollow() {
    if (!isFishing) return;
    engine::LineRenderer* line = lineRenderer.Get();
    if (!line) return;
    if (engine::Transform* start = transformStartFollow.Get()) line->SetPosition(0, start->Position());
    if (engine::Transform* end = transformEndFollow.Get()) line->SetPosition(1, end->Position());
}

// Length units per scaled world unit, chosen so that the horizontal span of the cast comes out as
// MIN_ROPE. A zero span gives 0 instead of a division by zero.
float RopeVeiw::GetKDistance() const {
    const float span = std::abs(initialHeadFollow.x - waterPostion.x) * DataGame::HESO_WORLD_ROPE;
    return span > 0 ? DataGame::MIN_ROPE / span : 0.0f;
}

// The reciprocal of GetKDistance, except for a zero span, where both return 0.
float RopeVeiw::GetHDistance() const {
    return std::abs(initialHeadFollow.x - waterPostion.x) * DataGame::HESO_WORLD_ROPE / DataGame::MIN_ROPE;
}

// Adds the end's horizontal offset from the water point to the scaled span of the cast, then
// converts with GetKDistance. The sign s makes an offset away from the rod count as longer on
// either side. For right water with the tip at x 2 and the water point at x 6, an end at x 6 gives
// MIN_ROPE; an end at x 8 gives MIN_ROPE * (1 + 2 / (4 * HESO_WORLD_ROPE)). Height plays no part.
float RopeVeiw::GetFishRope() const {
    if (!isFishing) return 0;
    const engine::LineRenderer* line = lineRenderer.Get();
    if (!line) return 0;
    const float s = directionMap == TypeDirectionMap::RightWater ? 1.0f : -1.0f;
    const float e = line->GetPosition(1).x;
    const float w = waterPostion.x;
    const float h = initialHeadFollow.x;
    // A cast that landed straight below the rod tip has no scale: it reads the shortest rope.
    if (!(std::abs(h - w) > 0)) return DataGame::MIN_ROPE;
    return std::abs(GetKDistance() * ((e - w) + s * std::abs(w - h) * DataGame::HESO_WORLD_ROPE) / s);
}

// Falls back to the last drawn point 0, then to the view's own position, so a cast or reel-in
// still has a start when the tip's transform is gone.
engine::Vector3 RopeVeiw::RodTip() const {
    if (engine::Transform* tip = transformStartFollow.Get()) return tip->Position();
    const engine::LineRenderer* line = lineRenderer.Get();
    return line ? line->GetPosition(0) : GetTransform()->Position();
}

void RopeVeiw::ShowSplash(engine::Vector3 position) {
    engine::ParticleSystem* splash = particleSystemWater.Get();
    if (!splash) return;
    splash->GetGameObject()->SetActive(true);
    splash->GetTransform()->SetPosition(position);
    splash->Play();
}

void RopeVeiw::HideSplash() {
    engine::ParticleSystem* splash = particleSystemWater.Get();
    if (!splash) return;
    splash->GetGameObject()->SetActive(false);
    splash->Stop(true);
}

void RopeVeiw::ShowPhao(bool show, engine::Vector3 position) {
    engine::GameObject* phao = objPhao.Get();
    if (!phao) return;
    // Written only when showing: the callers that hide pass no position, and the default would
    // move the bobber to the origin.
    if (show) phao->GetTransform()->SetPosition(position);
    phao->SetActive(show);
}
