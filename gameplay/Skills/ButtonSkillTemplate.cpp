#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/l10n/Localize.h"
#include "engine/l10n/LocalizeParams.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "gameplay/Skills/ButtonSkill.h"
#include "gameplay/Skills/ButtonSkillExtention.h"
#include "gameplay/Skills/WarningMessage.h"

namespace {
// The bar draws the buttons at 0.8 (GameplayManagerTemplate.cpp): the name, the cost and the cooldown
// digits are sized so that they read at half the reference resolution, each on a dark plate or rimmed.
constexpr float kFace = 160;
constexpr float kIcon = 120;
constexpr int kCountdownFont = 84;

// The plate's size and its labels' (their boxes hold one line at the largest size, best fit shrinking a
// long one down to the smallest), and the scale the warnings are drawn at.
struct PlateLook {
    engine::Vector2 plate;
    float nameHeight, costHeight;
    int nameFont, nameMinFont, costFont, costMinFont;
    float warningScale;
};
constexpr PlateLook kPortrait{{260, 96}, 48, 42, 36, 26, 32, 24, 1};
// Where the HUD is drawn at 9/16 of a portrait screen's scale (a square screen): labels and warnings read
// at 12 pixels in a 540 x 540 window, the plate wide enough for a cost line at that size.
constexpr PlateLook kSquat{{440, 144}, 70, 64, 54, 40, 54, 40, 1.25f};

// The face over the plate, a small gap between.
constexpr engine::Vector2 SizeOf(const PlateLook& look) {
    return {look.plate.x, kFace + 6 + look.plate.y};
}

void Rim(engine::Text* text) {
    auto* outline = text->GetGameObject()->AddComponent<engine::Outline>();
    outline->effectColor = {0.02f, 0.06f, 0.15f, 1};
    outline->effectDistance = {3, -3};
}

}  // namespace

engine::Vector2 ButtonSkill::TemplateSize(bool squat) {
    return SizeOf(squat ? kSquat : kPortrait);
}

engine::TemplatePtr ButtonSkill::CreateTemplate(bool squat) {
    using namespace engine;
    static const TemplatePtr busy = WarningMessage::CreateTemplate(
        "WarningSkillBusy", "Hud/Warning/SkillBusy", "A skill is already running");
    static const TemplatePtr noStamina = WarningMessage::CreateTemplate(
        "WarningNotEnoughStamina", "Hud/Warning/NotEnoughStamina", "Not enough stamina");
    return std::make_shared<Template>(
        "ButtonSkill",
        [look = squat ? kSquat : kPortrait](GameObject& root) {
            RectTransform::Of(&root)->SetSizeDelta(SizeOf(look));
            Transform* t = root.GetTransform();

            Image* faceImage = UiBuilder::CreateImage("Face", t, "ui/button_blue", {kFace, kFace});
            UiBuilder::Place(RectTransform::Of(faceImage->GetGameObject()), {0.5f, 1}, {0.5f, 1}, {0, 0});
            auto* face = faceImage->GetGameObject()->AddComponent<ButtonSkillExtention>();
            Image* iconImage = UiBuilder::CreateImage("Icon", faceImage->GetTransform(),
                                                      static_cast<const Sprite*>(nullptr), {kIcon, kIcon});
            iconImage->preserveAspect = true;
            iconImage->raycastTarget = false;
            Text* countdown =
                UiBuilder::CreateText("Countdown", faceImage->GetTransform(), "0", kCountdownFont,
                                      Color::White(), TextAnchor::MiddleCenter, {kFace, kFace});
            countdown->fontStyle = FontStyle::Bold;
            countdown->raycastTarget = false;
            Rim(countdown);
            countdown->GetGameObject()->SetActive(false);

            // The plate under the face carries the name and the stamina cost.
            Image* plate = UiBuilder::CreateImage("Plate", t, "ui/toast_bg", look.plate);
            plate->type = Image::Type::Sliced;
            plate->raycastTarget = false;
            UiBuilder::Place(RectTransform::Of(plate->GetGameObject()), {0.5f, 0}, {0.5f, 0}, {0, 0});

            Text* name =
                UiBuilder::CreateText("SkillName", plate->GetTransform(), "", look.nameFont, Color::White(),
                                      TextAnchor::MiddleCenter, {look.plate.x - 12, look.nameHeight});
            name->fontStyle = FontStyle::Bold;
            name->resizeTextForBestFit = true;
            name->resizeTextMinSize = look.nameMinFont;
            name->resizeTextMaxSize = look.nameFont;
            name->raycastTarget = false;
            UiBuilder::Place(RectTransform::Of(name->GetGameObject()), {0.5f, 1}, {0.5f, 1}, {0, -4});
            Rim(name);
            UiBuilder::LocalizeText(name);

            Text* cost = UiBuilder::CreateText("StaminaCost", plate->GetTransform(), "", look.costFont,
                                               Color{1, 0.92f, 0.4f, 1}, TextAnchor::MiddleCenter,
                                               {look.plate.x - 12, look.costHeight});
            cost->fontStyle = FontStyle::Bold;
            cost->resizeTextForBestFit = true;
            cost->resizeTextMinSize = look.costMinFont;
            cost->resizeTextMaxSize = look.costFont;
            cost->raycastTarget = false;
            UiBuilder::Place(RectTransform::Of(cost->GetGameObject()), {0.5f, 0}, {0.5f, 0}, {0, 6});
            Rim(cost);
            // The parameter comes first, so the first translation already finds it.
            cost->GetGameObject()->AddComponent<LocalizeParams>();
            UiBuilder::LocalizeText(cost, "Hud/Skill/StaminaCost");

            // Beside the button, towards the middle of the screen (the bar turns it to its side), where a
            // short screen has room for them too.
            RectTransform* warnings = UiBuilder::CreateRect("WarningRoot", t, {0, 0});
            UiBuilder::Place(warnings, {0, 0.5f}, {0.5f, 0.5f},
                             {-ButtonSkill::kWarningOffsetX * look.warningScale, 0});
            if (look.warningScale != 1) warnings->SetLocalScale({look.warningScale, look.warningScale, 1});

            auto* skill = root.AddComponent<ButtonSkill>();
            skill->button = face;
            skill->icon = iconImage;
            skill->countdownText = countdown;
            skill->skillNameText = name;
            skill->skillStaminaCostText = cost;
            skill->warningPrefab = busy;
            skill->notEnoughStaminaPrefab = noStamina;
            skill->warningRoot = warnings;
        },
        Template::Root::Rect);
}
