#include <memory>

#include "engine/core/GameObject.h"
#include "engine/l10n/Localize.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "gameplay/Skills/ButtonSkill.h"
#include "gameplay/Skills/ButtonSkillExtention.h"
#include "gameplay/Skills/WarningMessage.h"

namespace {
constexpr engine::Vector2 kSize{220, 300};
constexpr float kFace = 200;
constexpr float kIcon = 150;
}  // namespace

engine::TemplatePtr ButtonSkill::CreateTemplate() {
    using namespace engine;
    static const TemplatePtr busy =
        WarningMessage::CreateTemplate("WarningSkillBusy", "", "A skill is already running");
    static const TemplatePtr noStamina =
        WarningMessage::CreateTemplate("WarningNotEnoughStamina", "", "Not enough stamina");
    return std::make_shared<Template>(
        "ButtonSkill",
        [](GameObject& root) {
            RectTransform::Of(&root)->SetSizeDelta(kSize);
            Transform* t = root.GetTransform();

            Image* faceImage = UiBuilder::CreateImage("Face", t, "ui/button_blue", {kFace, kFace});
            UiBuilder::Place(RectTransform::Of(faceImage->GetGameObject()), {0.5f, 1}, {0.5f, 1}, {0, 0});
            auto* face = faceImage->GetGameObject()->AddComponent<ButtonSkillExtention>();
            Image* iconImage = UiBuilder::CreateImage("Icon", faceImage->GetTransform(),
                                                      static_cast<const Sprite*>(nullptr), {kIcon, kIcon});
            iconImage->preserveAspect = true;
            iconImage->raycastTarget = false;
            Text* countdown = UiBuilder::CreateText("Countdown", faceImage->GetTransform(), "0", 64,
                                                    Color::White(), TextAnchor::MiddleCenter, {kFace, kFace});
            countdown->raycastTarget = false;
            countdown->GetGameObject()->SetActive(false);

            Text* name = UiBuilder::CreateText("SkillName", t, "", 30, Color::White(),
                                               TextAnchor::MiddleCenter, {kSize.x, 44});
            UiBuilder::Place(RectTransform::Of(name->GetGameObject()), {0.5f, 0}, {0.5f, 0}, {0, 46});
            name->raycastTarget = false;
            name->GetGameObject()->AddComponent<Localize>();
            Text* cost = UiBuilder::CreateText("StaminaCost", t, "", 26, Color{1, 0.92f, 0.4f, 1},
                                               TextAnchor::MiddleCenter, {kSize.x, 40});
            UiBuilder::Place(RectTransform::Of(cost->GetGameObject()), {0.5f, 0}, {0.5f, 0}, {0, 4});
            cost->raycastTarget = false;

            RectTransform* warnings = UiBuilder::CreateRect("WarningRoot", t, {0, 0});
            UiBuilder::Place(warnings, {0.5f, 1}, {0.5f, 0.5f}, {0, 40});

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
