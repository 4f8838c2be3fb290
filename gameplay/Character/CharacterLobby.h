#pragma once
// The character on the lobby screen: a UI skeleton wearing the selected character and rod, playing its idle
// loop. It dresses anew when the player picks another character (the game state's OnChangeCharacter) and
// when it starts; a change of rod alone shows from then on. Without the game-state service it shows the
// first character with the first rod, with the error logged.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "gameplay/Character/TypeAnimation.h"
#include "gameplay/Character/TypeSkinCharacter.h"
#include "gameplay/Character/TypeSkinFace.h"
#include "gameplay/Character/TypeSkinRod.h"

namespace engine {
class SkeletonGraphic;
}

class IDataGame;

class CharacterLobby : public engine::Component {
public:
    // Design time.
    engine::Ref<engine::SkeletonGraphic> skeletonGraphic;

    // State.
    IDataGame* dataGame = nullptr;  // fetched when it starts
    int currentCharacter = 0;
    int currentFace = 0;
    int currentRod = 0;
    int currentHand = 0;

    // Dresses in the saved character and rod.
    void Init();
    // Plays the animation on track 0; actionOnDone runs when it completes. The time scale is left alone.
    void PlayAnimation(TypeAnimation typeAnimation, bool isLoop, engine::Action actionOnDone);
    void InitSkin(int idCharacter, int idRod);
    void SetCharacter(int id);
    void SetRod(int idRod);

    // Single parts, each as the whole skin.
    void SetSkin(const std::string& skinName);
    void SetCharacter(TypeSkinCharacter typeSkinCharacter);
    void SetFace(TypeSkinFace typeSkinFace);
    void SetRod(TypeSkinRod typeSkinRod);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void UpdateSkin();

    bool listening = false;  // Init is on OnChangeCharacter
};
