#pragma once
// One skill of the character in the panel: its picture and name, and, while the character's stored level
// is below the skill's unlock level, a lock and the level that unlocks it.
#include <string>

#include "engine/assets/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Image;
class Localize;
class LocalizeParams;
}  // namespace engine

class IDataCharacter;

class UiElementSkillRenderPopupChar : public engine::Component {
public:
    static constexpr const char* kLevelParameter = "LevelIndex";

    // Design time.
    engine::Ref<engine::LocalizeParams> textUnlock;  // its caption carries {[LevelIndex]}
    engine::Ref<engine::Image> imgIcon;
    engine::Ref<engine::Image> imgIconLock;  // the grey picture under the lock
    engine::Ref<engine::Localize> textName;
    engine::Ref<engine::GameObject> objLock;

    // State.
    int idCharacter = 0;
    int idSkill = 0;
    IDataCharacter* dataCharacter = nullptr;

    void Init(int _idCharacter, int _idSkill);

    // "CharacterSkill/idCharacter_<id>_idSkill_<id>_name".
    static std::string NameTerm(int idCharacter, int idSkill);

    // A skill cell of the panel (UiElementSkillRenderPopupCharTemplate.cpp).
    static engine::TemplatePtr CreateTemplate();
};
