/*
 * Turns part values into skin names and dresses a skeleton with them. Compose looks up the four
 * names in the skeleton's data and merges the skins it finds into one, while SetSkin applies a
 * single named skin. No state is kept here: the callers hold the values that ChooseParts fills in.
 */
#include "gameplay/Character/CharacterSkin.h"

#include "engine/anim/SkeletonPlayer.h"
#include "engine/core/Log.h"
#include "gameplay/Character/TypeSkinCharacter.h"
#include "gameplay/Character/TypeSkinFace.h"
#include "gameplay/Character/TypeSkinHand.h"
#include "gameplay/Character/TypeSkinRod.h"

namespace {

// An empty name stays empty, so Compose can tell a value without a name from a name the skeleton
// lacks; "face/" alone would blur the two.
std::string Prefixed(const char* prefix, const std::string& name) {
    return name.empty() ? "" : prefix + name;
}

}  // namespace

// Id 3 gives body, face and hand 3. Id 0 keeps face 0 but swaps body and hand.
void CharacterSkin::ChooseParts(int id, int& character, int& face, int& hand) {
    character = id;
    face = id;
    hand = id;
    if (id == 0) {
        character = static_cast<int>(TypeSkinCharacter::character_00_VN);
        hand = static_cast<int>(TypeSkinHand::hand_character_00_VN);
    }
}

std::string CharacterSkin::CharacterPart(int typeSkinCharacter) {
    return Prefixed("character/", TypeSkinCharacterName(static_cast<TypeSkinCharacter>(typeSkinCharacter)));
}

std::string CharacterSkin::FacePart(int typeSkinFace) {
    return Prefixed("face/", TypeSkinFaceName(static_cast<TypeSkinFace>(typeSkinFace)));
}

std::string CharacterSkin::HandPart(int typeSkinHand) {
    return Prefixed("hand/", TypeSkinHandName(static_cast<TypeSkinHand>(typeSkinHand)));
}

std::string CharacterSkin::RodPart(int typeSkinRod) {
    const std::string name = TypeSkinRodName(static_cast<TypeSkinRod>(typeSkinRod));
    // The empty test also guards substr(1), which throws on an empty string. Value 19 goes from
    // "R020" to "fish_rod/020".
    return name.empty() ? "" : "fish_rod/" + name.substr(1);
}

void CharacterSkin::Compose(engine::SkeletonPlayer* player, int character, int face, int hand, int rod,
                            const std::string& owner) {
    engine::Skeleton* skeleton = player ? player->GetSkeleton() : nullptr;
    if (!skeleton) {
        engine::Log::Error(owner + ": no skeleton to dress");
        return;
    }
    struct Part {
        const char* kind;
        int value;
        std::string name;
    };
    const Part parts[] = {{"character", character, CharacterPart(character)},
                          {"face", face, FacePart(face)},
                          {"hand", hand, HandPart(hand)},
                          {"rod", rod, RodPart(rod)}};
    engine::Skin mix(kMixSkinName);
    for (const Part& part : parts) {
        if (part.name.empty()) {
            engine::Log::Error(owner + ": no " + part.kind + " part for " + std::to_string(part.value));
            continue;
        }
        const engine::Skin* skin = skeleton->Data().FindSkin(part.name);
        if (!skin) {
            engine::Log::Error(owner + ": skeleton '" + skeleton->Data().name + "' has no skin part '" +
                               part.name + "'");
            continue;
        }
        mix.AddSkin(*skin);
    }
    // Even with parts missing, the mix replaces the old skin. The slot reset comes after it, as
    // before it would act on the old skin.
    skeleton->SetSkin(std::move(mix));
    skeleton->SetSlotsToSetupPose();
}

void CharacterSkin::SetSkin(engine::SkeletonPlayer* player, const std::string& skinName,
                            const std::string& owner) {
    engine::Skeleton* skeleton = player ? player->GetSkeleton() : nullptr;
    if (!skeleton) {
        engine::Log::Error(owner + ": no skeleton to dress");
        return;
    }
    // When the skeleton's SetSkin returns false the slots are left as they are.
    if (skeleton->SetSkin(skinName)) skeleton->SetSlotsToSetupPose();
}
