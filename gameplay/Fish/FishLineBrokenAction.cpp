/*
 * Logs the escape, then leaves report and destruction to FishBase.
 */
#include "gameplay/Fish/FishLineBrokenAction.h"

#include "engine/core/Log.h"
#include "gameplay/Fish/FishBase.h"

void FishLineBrokenAction::OnEnter() {
    engine::Log::Info("❌ ĐỨT DÂY – cá thoát");
    fishBase->OnLineBreak();
}
