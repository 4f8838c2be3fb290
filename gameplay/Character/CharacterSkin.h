#pragma once
// The look both character components build: the parts chosen from a character id, and the skin "mix"
// combined from the skeleton's body, face, hand and rod parts, in that order. A part the skeleton data
// lacks is logged and left out; the other parts are still worn.
#include <string>

namespace engine {
class SkeletonPlayer;
}

class CharacterSkin {
public:
    static constexpr const char* kMixSkinName = "mix";
    // The characters' skeleton data.
    static constexpr const char* kSkeletonAddress = "Assets/Characters/Fisher.skeleton";

    // Character 0 wears the character_00_VN body and hand; the others wear their own. The face is the id.
    static void ChooseParts(int id, int& character, int& face, int& hand);

    // "character/" + body name, "face/" + face name, "hand/" + hand name, and "fish_rod/" + the rod's name
    // without its first letter (rod 0: "fish_rod/01", rod 9: "fish_rod/010"). Empty for a value outside
    // its enumeration.
    static std::string CharacterPart(int typeSkinCharacter);
    static std::string FacePart(int typeSkinFace);
    static std::string HandPart(int typeSkinHand);
    static std::string RodPart(int typeSkinRod);

    // Sets the skin "mix" of the four parts and resets the slots to the setup pose. `owner` names the
    // caller in messages.
    static void Compose(engine::SkeletonPlayer* player, int character, int face, int hand, int rod,
                        const std::string& owner);
    // Sets one skin of the data by name and resets the slots to the setup pose.
    static void SetSkin(engine::SkeletonPlayer* player, const std::string& skinName,
                        const std::string& owner);
};
