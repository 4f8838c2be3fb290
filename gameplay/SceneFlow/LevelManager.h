#pragma once
// Brings the main game up behind the map-title cover the scene service left on: initialises the scene's
// listed objects, builds the current map and wires it, then uncovers the screen (after 0.35 s on the
// first entry of the run, 0.2 s on later ones), plays the main music, shows the banner and, once the
// uncovering has finished, may open the remove-ads offer.
//
// A start that fails (a map that does not load, a map object without its MapManager, a missing data or
// transition service) is logged; the screen is then uncovered and the game returns to the lobby, so the
// cover never stays on. Without a sound or popup service the game goes on, with the error logged.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"

class IDataGame;
class IDataMap;
class IMonetService;
class IPopupSerive;
class ISoundService;
class ITransitionService;
class MapManager;

class LevelManager : public engine::Component {
public:
    static constexpr float kFirstEntryDelay = 0.35f;  // uncovering delay on the first entry of the run
    static constexpr float kLaterEntryDelay = 0.2f;

    // Design time.
    std::vector<engine::Ref<engine::GameObject>> inits;  // their IInitializable components run in order

    // Builds the current map and wires it; throws when the map cannot be built.
    engine::Task<> InitMap();
    void CheckShowPopupRemoveAds();
    void ShowPopupRemoveAds();

    MapManager* GetMapManager() const { return mapManager.Get(); }

protected:
    void Start() override;

private:
    engine::Task<> StartLevel();
    // The way out of a failed start: uncover, then back to the lobby.
    engine::Task<> ReturnToLobby();

    ITransitionService* transitionService = nullptr;
    IDataGame* dataGame = nullptr;
    IDataMap* dataMap = nullptr;
    engine::Ref<MapManager> mapManager;  // of the loaded map
    ISoundService* soundService = nullptr;
    IPopupSerive* popupSerive = nullptr;
    IMonetService* monetService = nullptr;
};
