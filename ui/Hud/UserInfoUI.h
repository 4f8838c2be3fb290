#pragma once
// The HUD's player panel: level, experience and stamina, each of the two with a fill bar, and the lifetime
// weight of fish caught. Every experience, stamina or inventory change redraws all of it; a level change
// always comes with an experience change, which is how the level text follows it.
#include <string>

#include "engine/assets/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class LocalizeParams;
class Text;
}  // namespace engine

class IDataGame;
class IDataUser;

class UserInfoUI : public engine::Component {
public:
    static constexpr const char* kParameter = "0";  // the number in the level and weight captions

    // Design time.
    engine::Ref<engine::Text> levelTxt;
    engine::Ref<engine::Text> progressLevelTxt;
    engine::Ref<engine::Image> progressLevelFill;
    engine::Ref<engine::Text> staminaTxt;  // a fixed caption; never written here
    engine::Ref<engine::Text> progressStaminaTxt;
    engine::Ref<engine::Image> progressStaminaFill;
    engine::Ref<engine::Text> totalFishWeightInfoTxt;
    engine::Ref<engine::LocalizeParams> localizationLevel;        // on levelTxt
    engine::Ref<engine::LocalizeParams> localizationTotalWeight;  // on totalFishWeightInfoTxt

    // State.
    IDataGame* dataGame = nullptr;
    IDataUser* dataUser = nullptr;

    // The profile's values, read afresh (0 without the service).
    int currentLevel() const;
    int currentXP() const;
    int maxXP() const;
    int currentStamina() const;
    int maxStamina() const;

    void UpdateInfo();
    void OnUpdateExp(int xp, bool hasEffect);
    void OnUpdateStamina(int delta);
    void OnUpdateChangeFish(int fishId, int amount);

    // "{0} / {1}" of the two values.
    static std::string FormatProgress(int value, int max);
    // value ÷ max, 0 for a max at or below 0.
    static float Fill(int value, int max);

    // A dark panel with the level, the two bars and the weight line (UserInfoUITemplate.cpp).
    static engine::TemplatePtr CreateTemplate();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    bool started_ = false;
};
