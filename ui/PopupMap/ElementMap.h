#pragma once
// One cell of the map popup: the map's picture, name and description, and a lock with the unlock level
// over a map the player cannot choose yet. Init fills it in and, when the player's level has reached the
// map's unlock level, stores the map as unlocked for good; maps unlock only here, never in the background.
// A press on an unlocked map chooses it; on a locked one it toasts the level that unlocks it.
//
// Services are looked up afresh at each Init and press: some are scene objects that may be gone by then.
#include <string>

#include "engine/assets/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Localize;
class LocalizeParams;
}  // namespace engine

class IDataGame;
class IDataMap;
class IDataUser;
class ISoundService;
class IToastService;
class PopupMap;

class ElementMap : public engine::Component {
public:
    static constexpr const char* kLevelParameter = "LevelIndex";
    static constexpr const char* kToastTerm = "Toast/Level Unlock Map";

    // Design time.
    engine::Ref<engine::Localize> textName;
    engine::Ref<engine::Localize> textDescription;
    engine::Ref<engine::LocalizeParams> textLevelToUnlock;  // its caption carries {[LevelIndex]}
    engine::Ref<engine::Image> IconMap;
    engine::Ref<engine::GameObject> objLockMap;
    engine::Ref<engine::Button> btnMap;

    // State.
    bool hasUnlock = false;
    int levelToUnlock = 0;
    engine::Ref<PopupMap> popupMap;
    int id = 0;  // the map id
    IDataGame* dataGame = nullptr;
    IDataMap* dataMap = nullptr;
    IDataUser* dataUser = nullptr;
    IToastService* toastService = nullptr;
    ISoundService* soundService = nullptr;

    void Init(PopupMap* popup, int _id);
    void OnClickBtnMap();

    // "Map/Data/<id>/Name" and "Map/Data/<id>/Des".
    static std::string NameTerm(int mapId);
    static std::string DescriptionTerm(int mapId);

    // A cell of the map popup's list (ElementMapTemplate.cpp).
    static engine::TemplatePtr CreateTemplate();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void FetchServices();
};
