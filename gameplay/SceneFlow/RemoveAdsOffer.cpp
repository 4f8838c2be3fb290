/*
 * Decides whether the remove-ads popup may open at scene start, and opens it. The two steps are
 * separate: CanShow only tests, so a caller asks it first and then calls Show, which checks
 * nothing but the popup service.
 */
#include "gameplay/SceneFlow/RemoveAdsOffer.h"

#include "data/Services/IDataGame.h"
#include "engine/core/Log.h"
#include "engine/task/Task.h"
#include "framework/Popup/IPopupSerive.h"
#include "framework/Scene/ITransitionService.h"
#include "framework/Services/ServiceLocator.h"
#include "monetisation/Pacing/IMonetService.h"

bool RemoveAdsOffer::CanShow(IMonetService* monetService, IDataGame*& dataGame,
                             ITransitionService* transitionService, IPopupSerive* popupSerive) {
    if (!monetService || monetService->GetNumberCatchFishDone() < kMinCatches) return false;
    // Reached only after the catch test: with one catch the function has already returned, and the
    // caller's null pointer stays null.
    if (!dataGame) dataGame = ServiceLocator::TryGet<IDataGame>();
    if (!dataGame || dataGame->CountShowPopupRemoveAds() != 0) return false;
    if (!transitionService || !transitionService->IsLoadingDone()) return false;
    if (dataGame->GetIsFishing()) return false;
    if (!popupSerive || popupSerive->HasPopupShow()) return false;
    return !dataGame->IsRemovedAds();
}

void RemoveAdsOffer::Show(IPopupSerive* popupSerive) {
    if (!popupSerive) {
        engine::Log::Error("RemoveAdsOffer: no popup service to open the offer");
        return;
    }
    // The task is handed to Forget, so Show returns without the popup's result.
    engine::Forget(popupSerive->ShowAsync(TypePopup::PopupRemoveAd, nullptr));
}
