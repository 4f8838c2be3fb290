#include <memory>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/l10n/Localize.h"
#include "engine/l10n/LocalizeParams.h"
#include "engine/render/Palette.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"
#include "engine/render/TextMesh.h"
#include "gameplay/Mission/MissionData.h"
#include "gameplay/Mission/NPCMission.h"
#include "gameplay/World/WorldBuilder.h"

namespace {
// In world units, from the giver's feet.
constexpr engine::Vector3 kBubblePosition{0.2f, 1.6f, 0};  // the tip of its tail, at the giver's shoulder
constexpr engine::Vector3 kTextPosition{1.26f, 1.08f, 0};  // the middle of the bubble's body
constexpr int kTextFontSize = 19;
// About the tail's tip: the text reads at 12 pixels in a 540 x 960 window.
constexpr float kBubbleScale = 1.3f;

// Sorting orders, back to front: the bubble and its text over the player's avatar (40) and its arrow (41),
// so that they read while the player stands in front of the giver to talk.
constexpr int kCharacterOrder = 0;
constexpr int kBubbleOrder = 45;
constexpr int kTextOrder = 46;

using WorldBuilder::AddSprite;
using WorldBuilder::Child;
}  // namespace

engine::TemplatePtr NPCMission::CreateTemplate(const std::string& missionAddress) {
    using namespace engine;
    return std::make_shared<Template>("NPCMission", [missionAddress](GameObject& root) {
        AddSprite(*Child("Character", root, {}), "world/npc_mission_giver", kCharacterOrder);

        GameObject* bubble = Child("BubbleDialog", root, kBubblePosition);
        bubble->GetTransform()->SetLocalScale({kBubbleScale, kBubbleScale, 1});
        AddSprite(*bubble, "world/npc_mission_bubble", kBubbleOrder);

        GameObject* textObject = Child("BobbleContentTxt", *bubble, kTextPosition);
        auto* text = textObject->AddComponent<TextMesh>();
        text->fontSize = kTextFontSize;
        text->fontStyle = FontStyle::Bold;
        text->color = Palette::Get("text_dark");
        text->sortingOrder = kTextOrder;
        // The parameters come first, so the first translation already finds them.
        textObject->AddComponent<LocalizeParams>();
        auto* localize = textObject->AddComponent<Localize>();
        localize->SetTarget([label = Ref<TextMesh>(text)](const std::string& translation) {
            if (TextMesh* target = label.Get()) target->text = translation;
        });

        auto* mission = root.AddComponent<NPCMission>();
        mission->bubbleDialog = bubble;
        mission->bobbleContentTxt = text;
        // Each giver keeps its own copy: its fish is resolved when it starts.
        if (auto loaded = Assets::LoadAssetNow<MissionData>(missionAddress))
            mission->data = std::make_shared<MissionData>(*loaded);
    });
}
