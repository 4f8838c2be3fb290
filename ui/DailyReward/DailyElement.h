#pragma once
// One day's cell of the daily popup: the day's title, its picture (the coins, or the rod the claim gives)
// and amount, a claimed mark and a today mark. GetInfo fills it in from the day's record; CheckAvailable
// sets the two marks.
#include <cstdint>
#include <string>

#include "engine/assets/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "ui/DailyReward/DailyRewardItem.h"
#include "ui/DailyReward/DailyRewardResolved.h"

namespace engine {
class GameObject;
class Image;
class Localize;
class LocalizeParams;
class Sprite;
class Text;
}  // namespace engine

class IDataRod;

class DailyElement : public engine::Component {
public:
    static constexpr const char* kDayParameter = "0";

    // Design time.
    engine::Ref<engine::Text> dayTxt;  // translated by a Localize with a LocalizeParams on its object
    engine::Ref<engine::Image> avatar;
    engine::Ref<engine::Text> amountTxt;
    engine::Ref<engine::GameObject> lockObject;    // the claimed mark
    engine::Ref<engine::GameObject> selectObject;  // the today mark
    const engine::Sprite* coinAvatar = nullptr;
    std::string elementTerm = "UI/DailyReward/Popup/Element";

    // State.
    int day = 0;
    DailyRewardItem item;
    DailyRewardResolved finalReward;
    int64_t amount = 0;
    engine::Ref<engine::Localize> dayLocalize;
    engine::Ref<engine::LocalizeParams> dayParams;
    IDataRod* dataRod = nullptr;

    void GetInfo(const DailyRewardItem& _item);
    // The title's term and its day number.
    void SetDayTitle(int _day);
    // The coins picture, or the icon of the rod the claim gives; null for any other type.
    const engine::Sprite* SelectAvatar(DailyRewardType type);
    // "x1" for a rod; the abbreviated coins for coins.
    void ShowAmount(DailyRewardType type);
    void CheckAvailable(bool isSelected, bool claimed);

    // A cell of the daily popup (DailyElementTemplate.cpp).
    static engine::TemplatePtr CreateTemplate();

protected:
    void Start() override;

private:
    void FindDayTextComponents();
};
