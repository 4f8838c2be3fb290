#pragma once
// One skill button of the fight: shows a skill's icon, name and stamina cost, spends the stamina and
// announces the skill when pressed, then cools down (grey, a countdown, not pressable). While any skill of
// its character runs (from OnStartSkillUse to OnCompleteSkill of that character) a press only shows the
// busy warning; a press with too little stamina shows the stamina warning.
#include <memory>
#include <string>

#include "data/Character/DataSkillCharacterConfig.h"
#include "engine/assets/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/task/CancelToken.h"
#include "engine/task/Task.h"
#include "framework/EventBus/GameEvent.h"

namespace engine {
class Image;
class Localize;
class LocalizeParams;
class RectTransform;
class Text;
}  // namespace engine

class ButtonSkillExtention;
class IDataUser;
class ISoundService;

class ButtonSkill : public engine::Component {
public:
    static constexpr const char* kGrayAmount = "_GrayAmount";
    static constexpr float kTestCooldown = 10;
    // The warnings show beside the button, towards the screen's middle: their centre this far from the
    // button's edge on that side (half a warning's width and a gap), at the warnings' scale.
    static constexpr float kWarningOffsetX = 330;

    // Design time.
    engine::Ref<ButtonSkillExtention> button;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> countdownText;
    engine::Ref<engine::Text> skillNameText;
    engine::Ref<engine::Text> skillStaminaCostText;
    engine::Material grayScaleMat{"SkillGray"};
    bool isTestCooldown = true;
    engine::TemplatePtr warningPrefab;
    engine::TemplatePtr notEnoughStaminaPrefab;
    engine::Ref<engine::RectTransform> warningRoot;

    // State.
    std::shared_ptr<engine::Material> runtimeGrayMat;  // this button's own copy
    int skillID = 0;
    int characterID = 0;
    bool canUseSkill = true;
    bool blockSkill = false;
    DataSkillCharacterConfig dataSkill;
    engine::CancelToken cooldownCouroutine = engine::CancelToken::None();
    engine::Ref<engine::Localize> localizationSkillName;
    engine::Ref<engine::LocalizeParams> localizationStaminaCost;
    ISoundService* soundService = nullptr;
    IDataUser* dataUser = nullptr;

    void LoadSkill(int charracterId, const DataSkillCharacterConfig& config);
    void OnClick();
    void OnStartSkillUse(const GameEvent::OnStartSkillUse& e);
    void OnCompleteSkill(const GameEvent::OnCompleteSkill& e);

    // The cooldown's seconds as shown: one decimal, never below zero.
    static std::string FormatCount(float count);
    // `squat`: for the smaller HUD of a screen squatter than 3:2, the plate wider and taller and its labels
    // larger, so that they read as well as on a portrait screen (ButtonSkillTemplate.cpp).
    static engine::TemplatePtr CreateTemplate(bool squat = false);
    // The size of a button of that template.
    static engine::Vector2 TemplateSize(bool squat);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void EnsureGrayMaterial();
    void SetGray(float amount);
    void ShowCountdown(bool show);
    engine::Task<> Cooldown();
    IDataUser* User();

    bool listening_ = false;
};
