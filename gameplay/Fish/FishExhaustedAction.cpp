/*
 * Starts the catch in FishBase, on entry to the state.
 */
#include "gameplay/Fish/FishExhaustedAction.h"

#include "gameplay/Fish/FishBase.h"

void FishExhaustedAction::OnEnter() {
    fishBase->OnGetFish();
}
