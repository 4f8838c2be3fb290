/*
 * Checks the lobby figure through what its skeleton ends up wearing and playing, not through the
 * calls made to it. Most tests build a lone figure on a canvas, step a frame so it can dress from
 * the saved character and rod, and read the skin back part by part with Worn. The last one loads
 * the real lobby scene instead and looks the figure up by name.
 */
#include "gameplay/Character/CharacterLobby.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "CharacterFixture.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "gameplay/Character/CharacterSkin.h"
#include "gameplay/SceneFlow/SceneFlowFixture.h"
#include "scenes/GameScenes.h"

namespace character_test {
namespace {

// The part of each kind the skeleton's skin wears ("" when none is complete).
std::string Worn(engine::Skeleton& skeleton, const std::string& kind) {
    // The current skin is matched against the asset's parts by content: a part counts as worn when
    // each of its attachments is found under the same key with the same sprite. The first match in
    // the asset's order wins, and a skeleton with no skin gives "".
    const engine::Skin* current = skeleton.GetSkin();
    for (const engine::Skin& part : skeleton.Data().skins) {
        // rfind with position 0 tests for a prefix, so "face/" selects "face/face4" but not a name
        // that merely contains it.
        if (!current || part.Name().rfind(kind, 0) != 0) continue;
        bool all = true;
        for (const auto& [key, attachment] : part.Attachments()) {
            const engine::Attachment* a = current->GetAttachment(key.first, key.second);
            all = all && a && a->sprite == attachment.sprite;
        }
        if (all) return part.Name();
    }
    return "";
}

class CharacterLobbyTest : public CharacterFixture {
protected:
    // Sets `graphic` as a side effect, and Skeleton() dereferences it, so call this first and step
    // a frame before reading the skin.
    CharacterLobby* CreateLobbyCharacter() {
        engine::Canvas* canvas = engine::UiBuilder::CreateCanvas("Canvas");
        engine::RectTransform* rect = engine::UiBuilder::CreateRect("CharacterLobby", canvas->GetTransform());
        graphic = rect->GetGameObject()->AddComponent<engine::SkeletonGraphic>();
        graphic->skeletonDataAsset = fisher;
        auto* lobby = rect->GetGameObject()->AddComponent<CharacterLobby>();
        lobby->skeletonGraphic = graphic;
        return lobby;
    }
    engine::Skeleton& Skeleton() { return *graphic->GetSkeleton(); }

    engine::SkeletonGraphic* graphic = nullptr;
};

TEST_F(CharacterLobbyTest, ItStartsInTheSavedCharacterAndRodAndIdlesInALoop) {
    ServiceLocator::Register<IDataGame>(&dataGame);
    dataGame.SaveCurrentCharacter(0);
    // Rod ids count from 0 and the part names from 1 behind a fixed "0": id 9 wears
    // "fish_rod/010", id 4 "fish_rod/05".
    dataGame.SaveCurrentRod(9);
    CharacterLobby* lobby = CreateLobbyCharacter();
    // Set before the first frame, so a lobby that overwrote the speed on starting would be caught.
    graphic->timeScale = 2;
    StepFrames(1, kDt);
    EXPECT_EQ(Worn(Skeleton(), "character/"), "character/character_00_VN");
    EXPECT_EQ(Worn(Skeleton(), "face/"), "face/face");
    EXPECT_EQ(Worn(Skeleton(), "hand/"), "hand/hand_character_00_VN");
    EXPECT_EQ(Worn(Skeleton(), "fish_rod/"), "fish_rod/010");
    EXPECT_EQ(lobby->currentCharacter, 6);
    EXPECT_EQ(lobby->currentRod, 9);
    auto entry = graphic->GetAnimationState()->GetCurrent(0);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->Name(), "IdleLobby");
    EXPECT_TRUE(entry->Loop());
    EXPECT_FLOAT_EQ(graphic->timeScale, 2) << "the lobby leaves the speed alone";
    EXPECT_FALSE(log().Contains(engine::LogLevel::Error, ""));
}

// A new character dresses it at once; a new rod alone waits for the next change of character.
TEST_F(CharacterLobbyTest, ItDressesAnewWhenThePlayerPicksACharacter) {
    ServiceLocator::Register<IDataGame>(&dataGame);
    // Counted before the lobby exists, so the checks hold whatever else already listens.
    const size_t listeners = dataGame.OnChangeCharacter.Count();
    CreateLobbyCharacter();
    StepFrames(1, kDt);
    EXPECT_EQ(dataGame.OnChangeCharacter.Count(), listeners + 1);

    // No frame is stepped between a save and its check, so the dressing has to happen inside the
    // save call itself.
    dataGame.SaveCurrentRod(4);
    EXPECT_EQ(Worn(Skeleton(), "fish_rod/"), "fish_rod/01");
    dataGame.SaveCurrentCharacter(4);
    EXPECT_EQ(Worn(Skeleton(), "character/"), "character/character_04");
    EXPECT_EQ(Worn(Skeleton(), "face/"), "face/face4");
    EXPECT_EQ(Worn(Skeleton(), "hand/"), "hand/hand_character_04");
    EXPECT_EQ(Worn(Skeleton(), "fish_rod/"), "fish_rod/05");

    engine::Destroy(graphic->GetGameObject());
    StepFrames(1, kDt);
    EXPECT_EQ(dataGame.OnChangeCharacter.Count(), listeners);
    dataGame.SaveCurrentCharacter(2);  // nothing is left listening
    EXPECT_FALSE(log().Contains(engine::LogLevel::Error, ""));
}

TEST_F(CharacterLobbyTest, PlayAnimationRunsItsActionWhenTheAnimationCompletes) {
    ServiceLocator::Register<IDataGame>(&dataGame);
    CharacterLobby* lobby = CreateLobbyCharacter();
    StepFrames(1, kDt);
    int done = 0;
    lobby->PlayAnimation(TypeAnimation::StopFishing, false, engine::Action([&done] { ++done; }));
    // Brackets the end of the animation: nothing may have run after about 0.6 s, and two more
    // frames (about 0.03 s) must bring exactly one call.
    StepFrames(1, kDt);
    StepSeconds(0.6 - kDt, kDt);
    EXPECT_EQ(done, 0);
    StepFrames(2, kDt);
    EXPECT_EQ(done, 1);
}

TEST_F(CharacterLobbyTest, WithoutTheGameStateItShowsTheFirstCharacterAndSaysSo) {
    // The fixture's constructor emptied the locator and this test registers nothing, so the lobby
    // has to fall back to character 0 and rod 0.
    CreateLobbyCharacter();
    StepFrames(1, kDt);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "CharacterLobby: no game-state service"));
    EXPECT_EQ(Worn(Skeleton(), "character/"), "character/character_00_VN");
    EXPECT_EQ(Worn(Skeleton(), "fish_rod/"), "fish_rod/01");
    StepFrames(3, kDt);  // and goes on idling
}

class LobbySceneCharacterTest : public sceneflow_test::SceneFlowFixture {};

TEST_F(LobbySceneCharacterTest, TheLobbyShowsTheSelectedCharacter) {
    RegisterAll();
    // Saved before the scene loads, so the figure finds them when it first dresses; rod 2 becomes
    // "fish_rod/03".
    dataGame.SaveCurrentCharacter(5);
    dataGame.SaveCurrentRod(2);
    RegisterGameScenes(world().Scenes());
    world().Scenes().LoadScene("Lobby");
    StepFrames(2, sceneflow_test::kDt);
    engine::GameObject* object = engine::GameObject::Find("CharacterLobby");
    ASSERT_NE(object, nullptr);
    auto* lobby = object->GetComponent<CharacterLobby>();
    ASSERT_NE(lobby, nullptr);
    ASSERT_NE(lobby->skeletonGraphic.Get(), nullptr);
    engine::Skeleton* skeleton = lobby->skeletonGraphic->GetSkeleton();
    ASSERT_NE(skeleton, nullptr);
    EXPECT_EQ(Worn(*skeleton, "character/"), "character/character_05");
    EXPECT_EQ(Worn(*skeleton, "fish_rod/"), "fish_rod/03");
    EXPECT_EQ(lobby->skeletonGraphic->GetAnimationState()->GetCurrent(0)->Name(), "IdleLobby");
    EXPECT_FALSE(log().Contains(engine::LogLevel::Error, ""));
}

}  // namespace
}  // namespace character_test
