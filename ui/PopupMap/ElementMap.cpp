/*
 * Fills one map cell with its record and handles the press on it. PopupMap calls Init on each cell
 * whenever it rebuilds its list, so one cell can serve different maps over time. Init leaves id,
 * hasUnlock and levelToUnlock behind, and OnClickBtnMap later decides by them without reading the
 * record again. An unlocked press stores the choice, closes the popup, starts the music and raises
 * OnSelectedMap, in that order.
 */
#include "ui/PopupMap/ElementMap.h"

#include "data/Services/IDataGame.h"
#include "data/Services/IDataMap.h"
#include "data/Services/IDataUser.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Str.h"
#include "engine/l10n/Localization.h"
#include "engine/l10n/Localize.h"
#include "engine/l10n/LocalizeParams.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "framework/EventBus/EventBus.h"
#include "framework/EventBus/GameEvent.h"
#include "framework/Services/ServiceLocator.h"
#include "framework/Sound/ISoundService.h"
#include "framework/Toast/IToastService.h"
#include "ui/PopupMap/PopupMap.h"

std::string ElementMap::NameTerm(int mapId) {
    return "Map/Data/" + std::to_string(mapId) + "/Name";
}

std::string ElementMap::DescriptionTerm(int mapId) {
    return "Map/Data/" + std::to_string(mapId) + "/Des";
}

void ElementMap::Start() {
    // Added here and not in Init, which runs again at each reuse and could stack up listeners, so
    // that one press would act several times.
    if (engine::Button* button = btnMap.Get())
        button->onClick.AddListener(engine::Action::Bind(this, &ElementMap::OnClickBtnMap));
    soundService = ServiceLocator::TryGet<ISoundService>();
}

void ElementMap::OnDestroy() {
    if (engine::Button* button = btnMap.Get())
        button->onClick.RemoveListener(engine::Action::Bind(this, &ElementMap::OnClickBtnMap));
}

// Overwrites all five pointers, also with null when a service is not there, so callers test the
// ones they use.
void ElementMap::FetchServices() {
    dataGame = ServiceLocator::TryGet<IDataGame>();
    dataMap = ServiceLocator::TryGet<IDataMap>();
    dataUser = ServiceLocator::TryGet<IDataUser>();
    toastService = ServiceLocator::TryGet<IToastService>();
    soundService = ServiceLocator::TryGet<ISoundService>();
}

void ElementMap::Init(PopupMap* popup, int _id) {
    popupMap = popup;
    id = _id;
    // A reused cell must not keep the last map's unlock when this one cannot be read.
    hasUnlock = false;
    levelToUnlock = 0;
    FetchServices();
    // Only these two are needed to fill in a cell; the others matter at a press and are tested
    // there.
    if (!dataMap || !dataUser) {
        engine::Log::Error("[ElementMap] Map " + std::to_string(id) + ": no IDataMap or IDataUser service");
        return;
    }
    const DataMapConfig* record = dataMap->GetMapConfig(id);
    if (!record) {
        engine::Log::Error("[ElementMap] No map record with id " + std::to_string(id));
        return;
    }

    const int level = dataUser->GetCurrentLevel();
    levelToUnlock = record->LevelToUnlock;
    // Stored before the read below, so a map whose level has just been reached shows as open in
    // this same opening. The bound is inclusive: level 5 unlocks a map with LevelToUnlock 5.
    if (level >= levelToUnlock) dataMap->SetUnlockMap(id);
    // Read from the store and not from the comparison, so a map unlocked earlier stays open even
    // if the player's level is now below its requirement.
    hasUnlock = dataMap->GetUnlockMap(id);

    if (engine::LocalizeParams* params = textLevelToUnlock.Get())
        params->SetParameterValue(kLevelParameter, std::to_string(levelToUnlock), false);
    if (engine::GameObject* lock = objLockMap.Get()) lock->SetActive(!hasUnlock);
    if (engine::Localize* name = textName.Get()) name->SetTerm(NameTerm(id));
    if (engine::Localize* description = textDescription.Get()) description->SetTerm(DescriptionTerm(id));
    // A record without an icon clears the picture; otherwise a reused cell would go on showing the
    // previous map's.
    if (engine::Image* icon = IconMap.Get())
        icon->sprite = record->icon.empty() ? nullptr : engine::Sprites::Get(record->icon);
}

void ElementMap::OnClickBtnMap() {
    FetchServices();
    if (!hasUnlock) {
        // The number in the message is the one Init stored, the same as on the lock's caption.
        const std::string message =
            engine::Str::Format(engine::Localization::GetTranslation(kToastTerm), levelToUnlock);
        // Next to the card, so its lock and level stay in sight.
        if (toastService)
            toastService->ShowNextTo(
                message, 2,
                engine::RectTransformUtility::ScreenRect(engine::RectTransform::Of(GetGameObject())));
        else
            engine::Log::Warning("[ElementMap] No IToastService for: " + message);
        // The popup stays open and the current map stays as it was, so the player can pick another
        // one.
        return;
    }

    // The map is stored before the event below goes out, so its listeners can already read the new
    // choice. Without the service the popup still closes and the event is still raised.
    if (dataGame)
        dataGame->SetCurrentMap(id);
    else
        engine::Log::Error("[ElementMap] No IDataGame service: map " + std::to_string(id) + " is not stored");
    // Hiding does not rebuild the list, so this cell is not recycled while its own handler is
    // still running.
    if (PopupMap* popup = popupMap.Get()) popup->Show(false);
    if (soundService) soundService->PlayMusic(AudioKey::Bgm_XeVutDi, false);
    EventBus::Raise(GameEvent::OnSelectedMap{});
}
