#pragma once
// The fishing line as drawn: a two-point line from the rod tip (point 0) to the line's end (point 1), with
// the bobber that flies with a cast and the splash where it lands. It animates the cast (0.15 s) and the
// reel-in (0.1 s), and reads the length shown on the HUD back from where the line's end is over the water.
// While isFishing is set the points follow their transforms every late frame (Rope drives UpdateFollow).
//
// A cast and a reel-in replace each other: starting one kills the other's tween without its completion,
// so a line reeled in during its flight never reports a landing.
#include "data/Map/TypeDirectionMap.h"
#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class GameObject;
class LineRenderer;
class ParticleSystem;
class Transform;
}  // namespace engine

class IDataGame;
class IDataMap;
class ISoundService;

class RopeVeiw : public engine::Component {
public:
    static constexpr float TIME_CAST = 0.15f;
    static constexpr float TIME_REEL_IN = 0.1f;

    // Design time.
    engine::Ref<engine::LineRenderer> lineRenderer;
    engine::Ref<engine::Transform> transformStartFollow;  // the rod tip
    engine::Ref<engine::Transform> transformEndFollow;    // the hooked fish's head; empty without a fish
    bool isFishing = false;                               // the points follow their transforms
    float ropeWidthDefault = 0.1f;
    float ropeWidthMin = 0.05f;
    float kDistance = 0;  // the distance passed with the last cast; 0 after the reel-in
    IDataGame* dataGame = nullptr;
    IDataMap* dataMap = nullptr;
    engine::Ref<engine::GameObject> objPhao;                  // the bobber, seen only while a cast flies
    engine::Ref<engine::ParticleSystem> particleSystemWater;  // the splash at the water point
    ISoundService* soundService = nullptr;

    // State.
    engine::Vector3 waterPostion;       // where the cast landed, z 0
    engine::Vector3 initialHeadFollow;  // the rod tip when the cast landed
    TypeDirectionMap directionMap = TypeDirectionMap::LeftWater;

    void Init(engine::Transform* _transformStartFollow);
    // Flies the line from the rod tip to the water point; actionDone runs when it has landed.
    void OnStartFishing(engine::Vector2 _waterPostion, float _kDistance, engine::Action actionDone);
    // A bite: the line's end follows the fish's head.
    void OnGetFish(engine::Transform* _transformEndFollow);
    // Reels the line's end back to the rod tip; actionDone runs once the line is put away.
    void OnEndFishing(engine::Action actionDone);
    // Shown at the default width, or hidden by a zero width (the renderer stays enabled).
    void ActiveRenderRope(bool isActive);
    void UpdateRopeWidth(float width);
    void UpdateFollow();
    // The line length the HUD shows: 0 unless fishing; DataGame::MIN_ROPE with the line's end on the water
    // point, growing as the end moves out over the water.
    float GetFishRope() const;
    float GetKDistance() const;
    float GetHDistance() const;

protected:
    void Start() override;

private:
    engine::Vector3 RodTip() const;
    void ShowSplash(engine::Vector3 position);
    void HideSplash();
    void ShowPhao(bool show, engine::Vector3 position = {});

    engine::TweenHandle tweenCast_;
    engine::TweenHandle tweenReelIn_;
};
