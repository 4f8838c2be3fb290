#pragma once
// The fishing line as the fishing character drives it: the cast, the bite, the reel-in and the skills'
// hiding. Every late frame it lets the view follow the rod tip and the fish's head and, from the start of a
// cast until the reel-in has finished, reports the shown length against the current rod's line length to
// OnChangeRopeLength, to which Init binds the HUD panel once however often it runs.
#include "engine/assets/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiEvent.h"

namespace engine {
class Transform;
}  // namespace engine

class IDataGame;
class IDataRod;
class RopeVeiw;
class UiRopeVeiw;

class Rope : public engine::Component {
public:
    // curent: the shown length; max: the rod's FishingLineLength.
    using OnChangeRopeLengthDelegate = engine::UiEvent<float, float>;

    // Design time (set on the character's template).
    engine::Ref<RopeVeiw> ropeVeiw;
    engine::Ref<UiRopeVeiw> uiRopeVeiw;

    OnChangeRopeLengthDelegate OnChangeRopeLength;
    bool isFishing = false;  // the length is reported every late frame
    IDataGame* dataGame = nullptr;
    IDataRod* dataRod = nullptr;

    // Set-up by the character, again at each change of character or rod.
    void Init(engine::Transform* transformStartFollow);
    // Sets the HUD panel and binds it to OnChangeRopeLength, once however often it is called; the panel
    // shows 0m. For a panel that comes after Init (the HUD binds the map's character).
    void SetUiRopeVeiw(UiRopeVeiw* panel);
    // The cast to the water point; actionDone runs when the line has landed.
    void OnStartFishing(engine::Transform* waterPos, float kDistance, engine::Action actionDone);
    // A bite: the line's end follows the fish's head.
    void OnGetFish(engine::Transform* transformEndFollow);
    void OnEndFishing();
    void ActiveRenderRope(bool isActive);
    void SetStateFishing(bool _isFishing) { isFishing = _isFishing; }
    float GetRopeCurrent() const;

    // The rope's object: the rope with its view, line renderer, bobber and splash (RopeTemplate.cpp). The
    // character sets the HUD panel and calls Init with its rod tip.
    static engine::TemplatePtr CreateTemplate();

protected:
    void LateUpdate() override;

private:
    void ChangeRope();
    float FishingLineLength();

    int missingRodLogged_ = -1;  // a rod without a record is logged once, not every frame
};
