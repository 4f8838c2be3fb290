/*
 * Connects the rope view, which does the casting and following, with the panel that shows the line
 * length. Init must come first, as it fetches the services behind the maximum length. While
 * isFishing is set, each LateUpdate sends the current and maximum length to the listeners;
 * OnStartFishing sets the flag, and the view's end callback clears it.
 */
#include "gameplay/Rope/Rope.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "data/FishingRod/DataRodConfig.h"
#include "data/Services/IDataGame.h"
#include "data/Services/IDataRod.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "framework/Services/ServiceLocator.h"
#include "gameplay/Rope/RopeVeiw.h"
#include "gameplay/Rope/UiRopeVeiw.h"

void Rope::Init(engine::Transform* transformStartFollow) {
    dataRod = ServiceLocator::TryGet<IDataRod>();
    dataGame = ServiceLocator::TryGet<IDataGame>();
    if (!dataRod || !dataGame) engine::Log::Error("Rope: the rod or game-state service is not registered");

    if (RopeVeiw* view = ropeVeiw.Get())
        view->Init(transformStartFollow);
    else
        engine::Log::Error("Rope: no rope view is set");

    // A panel set beforehand still has to be zeroed and subscribed.
    if (UiRopeVeiw* panel = uiRopeVeiw.Get()) SetUiRopeVeiw(panel);
}

void Rope::SetUiRopeVeiw(UiRopeVeiw* panel) {
    if (!panel) return;
    uiRopeVeiw = panel;
    panel->UpdateVeiw(0, 0);
    const auto handler = OnChangeRopeLengthDelegate::Listener::Bind(panel, &UiRopeVeiw::OnChangeRopeLength);
    // Removing the handler first keeps a panel that is set twice from being called twice per
    // change.
    OnChangeRopeLength.RemoveListener(handler);
    OnChangeRopeLength.AddListener(handler);
}

// Only x and y of the water point reach the view. Without a view, isFishing stays false and
// actionDone is not run.
void Rope::OnStartFishing(engine::Transform* waterPos, float kDistance, engine::Action actionDone) {
    if (!waterPos) throw std::invalid_argument("Rope::OnStartFishing: no water point");
    RopeVeiw* view = ropeVeiw.Get();
    if (!view) {
        engine::Log::Error("Rope: no rope view to cast");
        return;
    }
    const engine::Vector3 water = waterPos->Position();
    view->OnStartFishing({water.x, water.y}, kDistance, std::move(actionDone));
    isFishing = true;
}

void Rope::OnGetFish(engine::Transform* transformEndFollow) {
    if (RopeVeiw* view = ropeVeiw.Get()) view->OnGetFish(transformEndFollow);
}

void Rope::OnEndFishing() {
    RopeVeiw* view = ropeVeiw.Get();
    if (!view) return;
    // The callback may run after this rope is gone, so it holds a Ref and checks it instead of
    // capturing this.
    engine::Ref<Rope> self(this);
    view->OnEndFishing([self] {
        Rope* rope = self.Get();
        if (!rope) return;
        // The flag stays set until the view has finished, so the length keeps updating meanwhile.
        // The extra ChangeRope sends the final length, since LateUpdate no longer will.
        rope->isFishing = false;
        rope->ChangeRope();
    });
}

void Rope::ActiveRenderRope(bool isActive) {
    if (RopeVeiw* view = ropeVeiw.Get()) view->ActiveRenderRope(isActive);
}

float Rope::GetRopeCurrent() const {
    const RopeVeiw* view = ropeVeiw.Get();
    return view ? view->GetFishRope() : 0.0f;
}

void Rope::LateUpdate() {
    // The view moves first, so the length sent below is the one after this frame's movement.
    if (RopeVeiw* view = ropeVeiw.Get()) view->UpdateFollow();
    if (isFishing) ChangeRope();
}

void Rope::ChangeRope() {
    OnChangeRopeLength.Invoke(GetRopeCurrent(), FishingLineLength());
}

float Rope::FishingLineLength() {
    if (!dataGame || !dataRod) return 0;
    // Read on every call, so a change of rod takes effect without another Init.
    const int idRod = dataGame->LoadCurrentRod();
    if (const DataRodConfig* rod = dataRod->GetRodConfig(idRod)) return rod->FishingLineLength;
    // This runs each frame while fishing; remembering the id logs a missing rod once instead of
    // every frame.
    if (missingRodLogged_ != idRod) {
        engine::Log::Error("Rope: no rod record with id " + std::to_string(idRod) +
                           "; the line length reads 0");
        missingRodLogged_ = idRod;
    }
    return 0;
}
