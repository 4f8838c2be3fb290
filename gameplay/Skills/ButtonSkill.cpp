/*
 * Runs one skill button from loading a skill through the press to the end of its cooldown. Two
 * separate flags gate a press: canUseSkill follows the start and complete events of the button's
 * character, and blockSkill follows this button's own cooldown. An accepted press starts the
 * cooldown routine, spends the stamina and raises the start event, which the character's other
 * buttons hear too. LoadSkill resets both flags, so a button can be given another skill at any
 * time.
 */
#include "gameplay/Skills/ButtonSkill.h"

#include <cstdio>

#include "data/Services/IDataUser.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Str.h"
#include "engine/l10n/Localize.h"
#include "engine/l10n/LocalizeParams.h"
#include "engine/render/Sprites.h"
#include "engine/task/Awaitables.h"
#include "engine/task/Routine.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/EventBus/EventBus.h"
#include "framework/Services/ServiceLocator.h"
#include "framework/Sound/ISoundService.h"
#include "gameplay/Skills/ButtonSkillExtention.h"
#include "gameplay/Skills/WarningMessage.h"

namespace {
using StartListener = engine::Delegate<void(const GameEvent::OnStartSkillUse&)>;
using CompleteListener = engine::Delegate<void(const GameEvent::OnCompleteSkill&)>;
}  // namespace

// The localising components sit on the same objects as the texts. They are looked up here so that
// LoadSkill can use them; where one is absent, LoadSkill's plain text stands.
void ButtonSkill::Awake() {
    if (engine::Text* name = skillNameText.Get())
        localizationSkillName = name->GetGameObject()->GetComponent<engine::Localize>();
    if (engine::Text* cost = skillStaminaCostText.Get())
        localizationStaminaCost = cost->GetGameObject()->GetComponent<engine::LocalizeParams>();
}

void ButtonSkill::Start() {
    soundService = ServiceLocator::TryGet<ISoundService>();
    dataUser = ServiceLocator::TryGet<IDataUser>();
    EnsureGrayMaterial();
    if (engine::Image* image = icon.Get()) image->material = *runtimeGrayMat;
    // Guards against registering twice, and tells OnDestroy whether there is anything to remove.
    if (listening_) return;
    listening_ = true;
    if (ButtonSkillExtention* face = button.Get())
        face->onClick().AddListener(engine::Delegate<void()>::Bind(this, &ButtonSkill::OnClick));
    EventBus::AddListener<GameEvent::OnStartSkillUse>(
        StartListener::Bind(this, &ButtonSkill::OnStartSkillUse), 0, true);
    EventBus::AddListener<GameEvent::OnCompleteSkill>(
        CompleteListener::Bind(this, &ButtonSkill::OnCompleteSkill), 0, true);
}

// The listeners are bound to this raw pointer, so they must be gone before the component is. Each
// removal binds the same object and method as Start did.
void ButtonSkill::OnDestroy() {
    if (!listening_) return;
    listening_ = false;
    if (ButtonSkillExtention* face = button.Get())
        face->onClick().RemoveListener(engine::Delegate<void()>::Bind(this, &ButtonSkill::OnClick));
    EventBus::RemoveListener<GameEvent::OnStartSkillUse>(
        StartListener::Bind(this, &ButtonSkill::OnStartSkillUse));
    EventBus::RemoveListener<GameEvent::OnCompleteSkill>(
        CompleteListener::Bind(this, &ButtonSkill::OnCompleteSkill));
}

// Shows the given skill and returns the button to its ready state, whatever the previous skill
// left behind.
void ButtonSkill::LoadSkill(int charracterId, const DataSkillCharacterConfig& config) {
    characterID = charracterId;
    dataSkill = config;
    skillID = config.skillId;
    EnsureGrayMaterial();
    if (engine::Image* image = icon.Get()) image->sprite = engine::Sprites::Get(config.icon);
    SetGray(0);
    if (engine::Text* name = skillNameText.Get()) name->text = config.skillName;
    if (engine::Text* cost = skillStaminaCostText.Get())
        cost->text = engine::Str::Format("Stamina : {0}", config.StaminaCost);
    // Character 2 with skill 5 gives the term "CharacterSkill/idCharacter_2_idSkill_5_name".
    if (engine::Localize* localize = localizationSkillName.Get())
        localize->SetTerm(engine::Str::Format("CharacterSkill/idCharacter_{0}_idSkill_{1}_name", charracterId,
                                              config.skillId));
    if (engine::LocalizeParams* params = localizationStaminaCost.Get())
        params->SetParameterValue("0", engine::Str::Format("{0}", config.StaminaCost), true);
    canUseSkill = true;
    blockSkill = false;
    ShowCountdown(false);
    if (ButtonSkillExtention* face = button.Get()) {
        face->SetScaleEffect(true);
        face->SetInteractable(true);
    }
    // Without this, a cooldown begun for the previous skill would go on writing its countdown over
    // the new one.
    cooldownCouroutine.Cancel();
    cooldownCouroutine = engine::CancelToken::None();
}

// The busy test comes before the cooldown test, so a press during both shows the busy warning,
// while one during the cooldown alone is ignored silently.
void ButtonSkill::OnClick() {
    if (!canUseSkill) {
        WarningMessage::Show(warningPrefab, warningRoot.Get());
        return;
    }
    if (blockSkill) return;
    IDataUser* user = User();
    // Exactly the cost is enough: 30 stamina pays for a cost of 30 and leaves 0. Without a profile
    // the press ends in the stamina warning below.
    if (user && user->GetCurrentStamina() >= dataSkill.StaminaCost) {
        cooldownCouroutine = engine::StartRoutine(this, [this] { return Cooldown(); });
        canUseSkill = false;
        user->AddStamina(-dataSkill.StaminaCost);
        engine::Log::Info(engine::Str::Format("ButtonSkill: character {0} uses skill {1} for {2} stamina",
                                              characterID, skillID, dataSkill.StaminaCost));
        // Raised last, with the stamina spent and canUseSkill already false, so a listener that
        // completes the skill at once has its reset to true kept.
        EventBus::Raise(GameEvent::OnStartSkillUse(characterID, skillID));
        return;
    }
    WarningMessage::Show(notEnoughStaminaPrefab, warningRoot.Get());
}

// Matched by character, not by skill: one skill in progress holds back every loaded button of that
// character.
void ButtonSkill::OnStartSkillUse(const GameEvent::OnStartSkillUse& e) {
    if (e.CharacterID == characterID) canUseSkill = false;
}

void ButtonSkill::OnCompleteSkill(const GameEvent::OnCompleteSkill& e) {
    if (e.CharacterID == characterID) canUseSkill = true;
}

// Locks and greys the button, counts down, then undoes each change. blockSkill is released here
// whether or not the skill itself has completed, which is canUseSkill's concern.
engine::Task<> ButtonSkill::Cooldown() {
    blockSkill = true;
    ButtonSkillExtention* face = button.Get();
    if (face) {
        face->SetInteractable(false);
        face->SetScaleEffect(false);
    }
    SetGray(1);
    ShowCountdown(true);
    float count = isTestCooldown ? kTestCooldown : dataSkill.cooldownSkill;
    if (engine::Text* text = countdownText.Get()) text->text = FormatCount(count);
    // One pass a frame, each taking that frame's game time off the count.
    while (count > 0) {
        // The count may pass below zero: 0.05 left less a frame of 0.1 gives -0.05, shown as
        // "0.0", and the loop ends after one more frame. A cooldown of zero skips the loop
        // entirely.
        count -= engine::Time::DeltaTime();
        if (engine::Text* text = countdownText.Get()) text->text = FormatCount(count);
        co_await engine::NextFrame();
    }
    if (engine::Text* text = countdownText.Get()) text->text = engine::Str::Format("{0}", 0);
    blockSkill = false;
    SetGray(0);
    // Fetched again because the face may have been destroyed during the frames waited above.
    if ((face = button.Get())) face->SetScaleEffect(true);
    ShowCountdown(false);
    if ((face = button.Get())) face->SetInteractable(true);
}

// Rounds to the nearest tenth, so 9.96 reads "10.0" and 0.04 reads "0.0".
std::string ButtonSkill::FormatCount(float count) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f", count > 0 ? static_cast<double>(count) : 0.0);
    return buffer;
}

// Start, LoadSkill and SetGray may each come first; whichever does creates the material, and later
// calls keep it. Changing the grey amount on it leaves the design-time grayScaleMat alone.
void ButtonSkill::EnsureGrayMaterial() {
    if (!runtimeGrayMat) runtimeGrayMat = std::make_shared<engine::Material>(grayScaleMat);
}

void ButtonSkill::SetGray(float amount) {
    EnsureGrayMaterial();
    runtimeGrayMat->SetFloat(kGrayAmount, amount);
    // The renderer's own grey-scale parameter follows.
    runtimeGrayMat->SetFloat(engine::Material::kGrayscaleAmount, amount);
    // Assigned again after each change, so that the icon takes the new amount.
    if (engine::Image* image = icon.Get()) image->material = *runtimeGrayMat;
}

void ButtonSkill::ShowCountdown(bool show) {
    if (engine::Text* text = countdownText.Get()) text->GetGameObject()->SetActive(show);
}

// Retries the lookup when Start found no profile, and returns null after logging if there is still
// none, so callers must test the result.
IDataUser* ButtonSkill::User() {
    if (!dataUser) dataUser = ServiceLocator::TryGet<IDataUser>();
    if (!dataUser) engine::Log::Error("ButtonSkill: no player profile to spend stamina from");
    return dataUser;
}
