/*
 * Draws the player panel from the user and game services. Start draws it once and then subscribes;
 * from then on each change handler ignores its arguments and calls UpdateInfo, which reads every
 * value again. Either service may be absent: its values then read 0 and its events are not
 * subscribed to, while the other half of the panel goes on working.
 */
#include "ui/Hud/UserInfoUI.h"

#include "data/Services/IDataGame.h"
#include "data/Services/IDataUser.h"
#include "engine/core/Log.h"
#include "engine/l10n/LocalizeParams.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Services/ServiceLocator.h"

namespace {
using XpHandler = engine::Delegate<void(int, bool)>;
using StaminaHandler = engine::Delegate<void(int)>;
using FishHandler = engine::Delegate<void(int, int)>;

// A label that is unset or already destroyed is skipped, so a panel may leave out some of its
// texts.
void Write(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* target = text.Get()) target->text = value;
}
}  // namespace

void UserInfoUI::Awake() {
    dataGame = ServiceLocator::TryGet<IDataGame>();
    dataUser = ServiceLocator::TryGet<IDataUser>();
}

void UserInfoUI::Start() {
    if (!dataUser) engine::Log::Error("[UserInfoUI] No IDataUser service: level and stamina read 0");
    if (!dataGame) engine::Log::Error("[UserInfoUI] No IDataGame service: the weight reads 0");
    UpdateInfo();
    if (dataUser) {
        dataUser->OnGetXp.Add(XpHandler::Bind(this, &UserInfoUI::OnUpdateExp));
        dataUser->OnChangeStamina.Add(StaminaHandler::Bind(this, &UserInfoUI::OnUpdateStamina));
    }
    if (dataGame) dataGame->OnChangeFish.Add(FishHandler::Bind(this, &UserInfoUI::OnUpdateChangeFish));
    started_ = true;
}

void UserInfoUI::OnDestroy() {
    // The listeners are added in Start, so an object destroyed before that has none to remove.
    if (!started_) return;
    if (dataUser) {
        dataUser->OnGetXp.Remove(XpHandler::Bind(this, &UserInfoUI::OnUpdateExp));
        dataUser->OnChangeStamina.Remove(StaminaHandler::Bind(this, &UserInfoUI::OnUpdateStamina));
    }
    if (dataGame) dataGame->OnChangeFish.Remove(FishHandler::Bind(this, &UserInfoUI::OnUpdateChangeFish));
}

int UserInfoUI::currentLevel() const {
    return dataUser ? dataUser->GetCurrentLevel() : 0;
}
int UserInfoUI::currentXP() const {
    return dataUser ? dataUser->GetCurrentXp() : 0;
}
int UserInfoUI::maxXP() const {
    // The cap belongs to the current level, so it changes when the level does and has to be read
    // together with it.
    return dataUser ? dataUser->GetMaxXp(currentLevel()) : 0;
}
int UserInfoUI::currentStamina() const {
    return dataUser ? dataUser->GetCurrentStamina() : 0;
}
int UserInfoUI::maxStamina() const {
    return dataUser ? dataUser->GetMaxStamina() : 0;
}

void UserInfoUI::UpdateInfo() {
    const int level = currentLevel();
    // The plain English caption goes in first and serves when no localisation is attached. The
    // parameter must be set after it, or this write would replace the translated caption. The
    // weight line below keeps the same order.
    Write(levelTxt, "Level " + std::to_string(level));
    // Re-translates the caption when it carries a term.
    if (engine::LocalizeParams* params = localizationLevel.Get())
        params->SetParameterValue(kParameter, std::to_string(level), false);

    const int xp = currentXP();
    const int xpCap = maxXP();
    Write(progressLevelTxt, FormatProgress(xp, xpCap));
    if (engine::Image* fill = progressLevelFill.Get()) fill->SetFillAmount(Fill(xp, xpCap));

    const int stamina = currentStamina();
    const int staminaCap = maxStamina();
    Write(progressStaminaTxt, FormatProgress(stamina, staminaCap));
    if (engine::Image* fill = progressStaminaFill.Get()) fill->SetFillAmount(Fill(stamina, staminaCap));

    const int weight = dataGame ? dataGame->GetTotalPoundsFish() : 0;
    Write(totalFishWeightInfoTxt, "Total weight of fish caught : " + std::to_string(weight) + " Kg");
    if (engine::LocalizeParams* params = localizationTotalWeight.Get())
        params->SetParameterValue(kParameter, std::to_string(weight), false);
}

void UserInfoUI::OnUpdateExp(int, bool) {
    UpdateInfo();
}

void UserInfoUI::OnUpdateStamina(int) {
    UpdateInfo();
}

void UserInfoUI::OnUpdateChangeFish(int, int) {
    UpdateInfo();
}

std::string UserInfoUI::FormatProgress(int value, int max) {
    return std::to_string(value) + " / " + std::to_string(max);
}

float UserInfoUI::Fill(int value, int max) {
    // Covers a missing service, where value and cap are both 0, and avoids a division by zero.
    if (max <= 0) return 0;
    // The casts keep the fraction, which integer division would drop: 30 of 120 gives 0.25, not 0.
    // The result is not clamped here, so a value above its cap gives more than 1.
    return static_cast<float>(value) / static_cast<float>(max);
}
