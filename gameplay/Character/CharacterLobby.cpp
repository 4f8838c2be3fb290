/*
 * Keeps a UI skeleton dressed in the character and rod stored by the game-state service. Start
 * subscribes Init to the service's change event, then calls it once itself and starts the idle
 * loop; later changes arrive through the event. Skin changes by id end in UpdateSkin, which
 * composes from the four part fields, and OnDestroy takes the subscription back.
 */
#include "gameplay/Character/CharacterLobby.h"

#include <memory>

#include "data/Services/IDataGame.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Log.h"
#include "framework/Services/ServiceLocator.h"
#include "gameplay/Character/CharacterSkin.h"

namespace {

constexpr const char* kOwner = "CharacterLobby";

}  // namespace

void CharacterLobby::Start() {
    dataGame = ServiceLocator::TryGet<IDataGame>();
    if (dataGame) {
        dataGame->OnChangeCharacter.Add(engine::Delegate<void()>::Bind(this, &CharacterLobby::Init));
        listening = true;
    } else {
        engine::Log::Error(std::string(kOwner) + ": no game-state service is registered");
    }
    Init();
    PlayAnimation(TypeAnimation::IdleLobby, true, nullptr);
}

void CharacterLobby::OnDestroy() {
    if (!listening) return;
    listening = false;
    // The service may have gone first (at quit): then there is nothing to remove from.
    if (ServiceLocator::TryGet<IDataGame>() != dataGame) return;
    // A std::exception from Remove stops here and does not spread into the component's teardown.
    try {
        dataGame->OnChangeCharacter.Remove(engine::Delegate<void()>::Bind(this, &CharacterLobby::Init));
    } catch (const std::exception&) {
    }
}

// The rod is set before SetCharacter, so the first of the two compositions already wears it.
// SetCharacter overwrites currentCharacter, currentFace and currentHand: a loaded 0 becomes the
// character_00_VN body and hand with face 0.
void CharacterLobby::Init() {
    currentCharacter = dataGame ? dataGame->LoadCurrentCharacter() : 0;
    currentFace = currentCharacter;
    currentRod = dataGame ? dataGame->LoadCurrentRod() : 0;
    SetCharacter(currentCharacter);
    SetRod(currentRod);
}

// Here the first composition still wears the earlier rod, unlike in Init, and the second puts the
// new one in. Nothing is saved, so the next Init returns to the stored choice.
void CharacterLobby::InitSkin(int idCharacter, int idRod) {
    SetCharacter(idCharacter);
    SetRod(idRod);
}

void CharacterLobby::SetCharacter(int id) {
    CharacterSkin::ChooseParts(id, currentCharacter, currentFace, currentHand);
    UpdateSkin();
}

void CharacterLobby::SetRod(int idRod) {
    currentRod = idRod;
    UpdateSkin();
}

void CharacterLobby::UpdateSkin() {
    CharacterSkin::Compose(skeletonGraphic.Get(), currentCharacter, currentFace, currentHand, currentRod,
                           kOwner);
}

void CharacterLobby::PlayAnimation(TypeAnimation typeAnimation, bool isLoop, engine::Action actionOnDone) {
    engine::SkeletonGraphic* skeleton = skeletonGraphic.Get();
    engine::AnimationState* state = skeleton ? skeleton->GetAnimationState() : nullptr;
    if (!state) {
        engine::Log::Error(std::string(kOwner) + ": no skeleton to play " + TypeAnimationName(typeAnimation));
        return;
    }
    if (auto entry = state->SetAnimation(0, TypeAnimationName(typeAnimation), isLoop))
        entry->onComplete = [actionOnDone](engine::TrackEntry&) { actionOnDone(); };
}

void CharacterLobby::SetSkin(const std::string& skinName) {
    CharacterSkin::SetSkin(skeletonGraphic.Get(), skinName, kOwner);
}

void CharacterLobby::SetCharacter(TypeSkinCharacter typeSkinCharacter) {
    SetSkin(CharacterSkin::CharacterPart(static_cast<int>(typeSkinCharacter)));
}

void CharacterLobby::SetFace(TypeSkinFace typeSkinFace) {
    SetSkin(CharacterSkin::FacePart(static_cast<int>(typeSkinFace)));
}

void CharacterLobby::SetRod(TypeSkinRod typeSkinRod) {
    SetSkin(CharacterSkin::RodPart(static_cast<int>(typeSkinRod)));
}
