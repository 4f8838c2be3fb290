#include <memory>
#include <string>

#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/l10n/Localize.h"
#include "engine/render/SortingLayers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "framework/CustomUIButton/CustomUIButton.h"
#include "gameplay/FightHud/UiDamageVeiw.h"
#include "gameplay/FightHud/UiFishVeiw.h"
#include "gameplay/Hud/FishingButtonController.h"
#include "gameplay/Hud/GameplayManager.h"
#include "gameplay/Rope/UiRopeVeiw.h"
#include "gameplay/Skills/ButtonSkill.h"
#include "gameplay/Skills/SkillButtonController.h"
#include "gameplay/Skills/WarningMessage.h"
#include "ui/Common/CanvasResolution.h"
#include "ui/Common/SafeAreaUi.h"

namespace {

// Layout in the 1080 x 1920 reference, from the screen's lower-right corner; the joystick keeps the
// lower-left corner (its touch area reaches x = 540 and y = 660 from below).
constexpr engine::Vector2 kLowerRight{1, 0};
constexpr engine::Vector2 kCentre{0.5f, 0.5f};
constexpr float kFishingButtonSize = 300;
constexpr engine::Vector2 kFishingButtonPosition{-220, 400};
constexpr float kRodIconSize = 170;
constexpr engine::Vector2 kLabelSize{420, 84};
constexpr engine::Vector2 kLabelPosition{-220, 190};
constexpr int kLabelFontSize = 48;
constexpr float kSmallButtonSize = 180;
constexpr engine::Vector2 kInteractPosition{-220, 700};
// The cut-line button shows in a fight, above the fishing button, where the interact button shows (near a
// giver or the car, never on the pier).
constexpr engine::Vector2 kBrokeRopePosition{-220, 660};
// The skill bar: a column of skill buttons (260 x 262 each) above the cut-line button, drawn smaller; its
// top stays under a square screen's top edge; its labels are sized for this scale (ButtonSkillTemplate.cpp).
constexpr float kSkillBarScale = 0.8f;
constexpr float kSkillBarSpacing = 16;
constexpr int kSkillSlots = 3;
constexpr engine::Vector2 kSkillBarPosition{-122, 1078};  // its lower edge above the cut-line button
constexpr float kSkillBarEdge = 18;                       // from the screen's side to its outer edge
constexpr float kSkillBarBottom = 751;                    // its lower edge
constexpr engine::Vector2 kWarningRootSize{900, 200};
constexpr engine::Vector2 kWarningRootPosition{0, 180};  // above the screen's centre
// The fight panels: the fish's name and health at the top centre (the counters there are hidden while
// fishing), the line length at the top right, under the coin counter and beside the player's info, where
// it leaves the middle of the screen to the world.
constexpr engine::Vector2 kTopCentre{0.5f, 1};
constexpr engine::Vector2 kFishPanelPosition{0, -40};
// On a screen squatter than 3:2, where the HUD is drawn at 9/16 of a portrait screen's scale, the fish panel
// is drawn larger, so that its name and health read at 12 pixels in a 540 x 540 window (a long name shrinks
// to two thirds of its size), its side clear of the line length.
constexpr float kSquatFishPanelScale = 1.43f;
constexpr engine::Vector2 kTopRight{1, 1};
constexpr engine::Vector2 kRopePanelPosition{-24, -250};
constexpr float kRopePanelScale = 0.85f;

// A full-screen holder fitted to the screen's safe area from top to bottom; the panel in it keeps clear of
// the sides' insets itself (SafeAreaUi).
engine::RectTransform* SafeHolder(const char* name, engine::Canvas& canvas) {
    engine::RectTransform* holder = engine::UiBuilder::CreateRect(name, canvas.GetTransform());
    holder->StretchToParent();
    holder->GetGameObject()->AddComponent<engine::SafeArea>()->conformX = false;
    return holder;
}

// The fight panels, each in its own canvas: the fish panel (hidden until a fish bites) and the damage
// numbers over the fish in the damage canvas, the line length in its own.
void BuildFightPanels(GameplayManager& manager, engine::Canvas& fishDamage, engine::Canvas& ropeLength) {
    auto* fish =
        UiFishVeiw::CreateTemplate()->Instantiate<UiFishVeiw>(SafeHolder("FishSafeArea", fishDamage));
    engine::UiBuilder::Place(engine::RectTransform::Of(fish->GetGameObject()), kTopCentre, kTopCentre,
                             kFishPanelPosition);
    if (CanvasResolution::SquatScreen())
        engine::RectTransform::Of(fish->GetGameObject())
            ->SetLocalScale({kSquatFishPanelScale, kSquatFishPanelScale, 1});
    fish->GetGameObject()->AddComponent<SafeAreaUi>();
    fish->GetGameObject()->SetActive(false);
    auto* damage = UiDamageVeiw::CreateTemplate()->Instantiate<UiDamageVeiw>(fishDamage.GetTransform());
    auto* rope =
        UiRopeVeiw::CreateTemplate()->Instantiate<UiRopeVeiw>(SafeHolder("RopeSafeArea", ropeLength));
    engine::RectTransform* ropeRect = engine::RectTransform::Of(rope->GetGameObject());
    engine::UiBuilder::Place(ropeRect, kTopRight, kTopRight, kRopePanelPosition);
    ropeRect->SetLocalScale({kRopePanelScale, kRopePanelScale, 1});
    rope->GetGameObject()->AddComponent<SafeAreaUi>();
    manager.uiFishVeiw = fish;
    manager.uiDamageVeiw = damage;
    manager.uiRopeVeiw = rope;
}

engine::Canvas* CreateHudCanvas(const char* name, engine::GameObject& root) {
    return engine::UiBuilder::CreateCanvas(name, 0, GameplayManager::kHudMatch, root.GetTransform());
}

void BuildHud(engine::GameObject& root) {
    engine::SortingLayers::Add(GameplayManager::kSortingLayer);

    engine::Canvas* gameplay = CreateHudCanvas("GameplayCanvas", root);
    engine::Canvas* ropeLength = CreateHudCanvas("RopeLengthCanvas", root);
    engine::Canvas* fishDamage = CreateHudCanvas("FishDamageCanvas", root);
    engine::Canvas* rightContent = CreateHudCanvas("RightContentCanvas", root);
    engine::Transform* hud = gameplay->GetTransform();

    // The fishing button: the rod icon spins on its pivot, the state's label sits below.
    engine::Image* fishingImage = engine::UiBuilder::CreateImage(
        "FishingButton", hud, "ui/gameplay/fishing_button", {kFishingButtonSize, kFishingButtonSize});
    engine::UiBuilder::Place(engine::RectTransform::Of(fishingImage->GetGameObject()), kLowerRight, kCentre,
                             kFishingButtonPosition);
    auto* fishingButton = fishingImage->GetGameObject()->AddComponent<CustomUIButton>();
    engine::RectTransform* pivot =
        engine::UiBuilder::CreateRect("RodPivot", fishingImage->GetTransform(), {kRodIconSize, kRodIconSize});
    engine::Image* rodIcon =
        engine::UiBuilder::CreateImage("RodIcon", pivot, "ui/hud/icon_rod", {kRodIconSize, kRodIconSize});
    rodIcon->raycastTarget = false;

    engine::Text* label =
        engine::UiBuilder::CreateText("FishingLabel", hud, "CastOut", kLabelFontSize, engine::Color::White(),
                                      engine::TextAnchor::MiddleCenter, kLabelSize);
    label->fontStyle = engine::FontStyle::Bold;
    label->raycastTarget = false;
    engine::UiBuilder::Place(engine::RectTransform::Of(label->GetGameObject()), kLowerRight, kCentre,
                             kLabelPosition);
    auto* outline = label->GetGameObject()->AddComponent<engine::Outline>();
    outline->effectColor = {0.05f, 0.15f, 0.3f, 0.9f};
    outline->effectDistance = {3, -3};
    auto* localize = label->GetGameObject()->AddComponent<engine::Localize>();
    localize->SetTarget([target = engine::Ref<engine::Text>(label)](const std::string& translation) {
        if (engine::Text* text = target.Get()) text->text = translation;
    });

    auto* rod = fishingImage->GetGameObject()->AddComponent<FishingButtonController>();
    rod->rodPivot = pivot;
    rod->text = label;

    engine::Button* interact = engine::UiBuilder::CreateButton(
        "InteractButton", hud, "ui/gameplay/interact_button", "", {kSmallButtonSize, kSmallButtonSize});
    engine::UiBuilder::Place(engine::RectTransform::Of(interact->GetGameObject()), kLowerRight, kCentre,
                             kInteractPosition);
    engine::Button* brokeRope = engine::UiBuilder::CreateButton(
        "BrokeRopeButton", hud, "ui/gameplay/cut_line_button", "", {kSmallButtonSize, kSmallButtonSize});
    engine::UiBuilder::Place(engine::RectTransform::Of(brokeRope->GetGameObject()), kLowerRight, kCentre,
                             kBrokeRopePosition);

    // On a screen squatter than 3:2 the buttons' plates are wider and taller, their labels larger
    // (ButtonSkillTemplate.cpp); the column keeps its lower edge and its margin at the side.
    const bool squat = CanvasResolution::SquatScreen();
    const engine::Vector2 button = ButtonSkill::TemplateSize(squat);
    const engine::Vector2 barSize{button.x, kSkillSlots * button.y + (kSkillSlots - 1) * kSkillBarSpacing};
    engine::RectTransform* skillBar = engine::UiBuilder::CreateRect("SkillBar", hud, barSize);
    engine::UiBuilder::Place(skillBar, kLowerRight, kCentre,
                             squat ? engine::Vector2{-kSkillBarEdge - kSkillBarScale * barSize.x / 2,
                                                     kSkillBarBottom + kSkillBarScale * barSize.y / 2}
                                   : kSkillBarPosition);
    skillBar->SetLocalScale({kSkillBarScale, kSkillBarScale, 1});
    auto* column = skillBar->GetGameObject()->AddComponent<engine::VerticalLayoutGroup>();
    column->spacing = kSkillBarSpacing;
    column->childAlignment = engine::TextAnchor::UpperCenter;
    column->childForceExpandWidth = false;
    column->childForceExpandHeight = false;
    auto* skills = skillBar->GetGameObject()->AddComponent<SkillButtonController>();
    skills->buttonPrefab = ButtonSkill::CreateTemplate(squat);

    engine::RectTransform* warningRoot = engine::UiBuilder::CreateRect("WarningRoot", hud, kWarningRootSize);
    engine::UiBuilder::Place(warningRoot, kCentre, kCentre, kWarningRootPosition);

    auto* manager = root.AddComponent<GameplayManager>();
    manager->gameplayCanvas = gameplay;
    manager->ropeLengthCanvas = ropeLength;
    manager->fishDamageCanvas = fishDamage;
    manager->rightContentCanvas = rightContent;
    manager->fishingButton = fishingButton;
    manager->fishingButtonController = rod;
    manager->warningRoot = warningRoot;
    manager->interactButton = interact;
    manager->brokeRopeButton = brokeRope;
    manager->skillButtonController = skills;
    static const engine::TemplatePtr outsideZone = WarningMessage::CreateTemplate(
        "WarningOutsideFishingZone", "Hud/Warning/OutsideFishingZone", "Walk onto the pier to fish");
    manager->warningPrefab = outsideZone;
    BuildFightPanels(*manager, *fishDamage, *ropeLength);
}

}  // namespace

engine::TemplatePtr GameplayManager::CreateTemplate() {
    return std::make_shared<engine::Template>("GameplayManager", BuildHud);
}
