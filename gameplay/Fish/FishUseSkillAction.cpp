/*
 * Adds 6 to the shared rope speed on entry, then counts down half a second of frame time and sends
 * SkillFinished.
 */
#include "gameplay/Fish/FishUseSkillAction.h"

#include "framework/FSM/FSMState.h"
#include "gameplay/Fish/EFishEvent.h"
#include "gameplay/Fish/FishContext.h"

void FishUseSkillAction::OnEnter() {
    timer = SKILL_TIME;
    ctx->velocity += SKILL_SPEED;
}

void FishUseSkillAction::OnUpdate() {
    timer -= ctx->DeltaTime();
    if (timer <= 0) GetOwner()->SendEvent(static_cast<int>(EFishEvent::SkillFinished));
}
