#pragma once
// One cell of the character list: the portrait, name and level, with marks for the character in use, a
// locked character and the one shown in the panel. Pressing it shows its character in the panel.
#include "engine/assets/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "ui/CharShop/DataElementPopupChar.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Localize;
class LocalizeParams;
}  // namespace engine

class IDataCharacter;
class IDataGame;
class PopupCharacter;

class UiElementPopupChar : public engine::Component {
public:
    static constexpr const char* kLevelParameter = "LevelIndex";

    // Design time.
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Localize> textName;
    engine::Ref<engine::LocalizeParams> textLevel;  // its caption carries {[LevelIndex]}
    engine::Ref<engine::GameObject> objEquip;       // the in-use mark
    engine::Ref<engine::GameObject> objLock;
    engine::Ref<engine::GameObject> objChoose;  // the chosen mark
    engine::Ref<engine::Button> btnChoose;
    float sizeDeltaEdit = 1;  // scale of the icon's native size

    // State.
    engine::Ref<PopupCharacter> popupCharacter;
    int id = 0;
    int currentChoose = 0;
    IDataCharacter* dataCharacter = nullptr;
    IDataGame* dataGame = nullptr;
    bool hasUnlock = false;

    void Init(const DataElementPopupChar& data);
    void OnClickBtnChoose();

    // "Characters/Data/Character/<charName>/Title".
    static std::string NameTerm(const std::string& charName);

    // A cell of the character list (UiElementPopupCharTemplate.cpp).
    static engine::TemplatePtr CreateTemplate();

protected:
    void Start() override;
    void OnDestroy() override;
};
