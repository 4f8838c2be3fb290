/*
 * Fills a cell from its day's record: GetInfo resolves the reward against the rods already
 * unlocked, then sets the title, picture and amount. SelectAvatar and ShowAmount take their
 * details from finalReward, so it has to be resolved before they run. CheckAvailable stands apart
 * and touches only the two marks, so it can be repeated without filling the cell again.
 */
#include "ui/DailyReward/DailyElement.h"

#include "data/Services/IDataRod.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/l10n/Localize.h"
#include "engine/l10n/LocalizeParams.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Helpers/GameHelper.h"
#include "framework/Services/ServiceLocator.h"

void DailyElement::Start() {
    FindDayTextComponents();
}

// Looks up only the references that are still unset, so those handed over by CreateTemplate are
// kept. SetDayTitle calls it as well as Start, because GetInfo may reach the cell before Start has
// run.
void DailyElement::FindDayTextComponents() {
    engine::Text* text = dayTxt.Get();
    if (!text) return;
    if (!dayLocalize) dayLocalize = text->GetComponent<engine::Localize>();
    if (!dayParams) dayParams = text->GetComponent<engine::LocalizeParams>();
}

void DailyElement::GetInfo(const DailyRewardItem& _item) {
    if (!dataRod) dataRod = ServiceLocator::TryGet<IDataRod>();
    item = _item;
    day = static_cast<int>(item.day);
    IDataRod* rods = dataRod;
    // Without a rod service every rod is reported as not unlocked, so the reward is resolved as if
    // the player owned none.
    finalReward = item.Resolve([rods](int rodId) { return rods && rods->GetHasUnlock(rodId); });
    SetDayTitle(day);
    if (engine::Image* image = avatar.Get()) image->sprite = SelectAvatar(finalReward.type);
    ShowAmount(finalReward.type);
}

void DailyElement::SetDayTitle(int _day) {
    FindDayTextComponents();
    // The parameter first: the term's first translation then already carries the number.
    if (engine::LocalizeParams* params = dayParams.Get())
        params->SetParameterValue(kDayParameter, std::to_string(_day), false);
    if (engine::Localize* localize = dayLocalize.Get()) localize->SetTerm(elementTerm);
}

const engine::Sprite* DailyElement::SelectAvatar(DailyRewardType type) {
    switch (type) {
        case DailyRewardType::Rod: {
            const DataRodConfig* record = dataRod ? dataRod->GetRodConfig(finalReward.id) : nullptr;
            if (!record) {
                engine::Log::Error("[DailyElement] Day " + std::to_string(day) + ": no record for rod " +
                                   std::to_string(finalReward.id) + "; the cell shows no picture");
                return nullptr;
            }
            // A record with an empty icon gives no picture and no log line; only a missing record
            // is reported as an error.
            return record->Icon.empty() ? nullptr : engine::Sprites::Get(record->Icon);
        }
        case DailyRewardType::Coin:
            return coinAvatar;
    }
    return nullptr;
}

void DailyElement::ShowAmount(DailyRewardType type) {
    engine::Text* text = amountTxt.Get();
    switch (type) {
        case DailyRewardType::Rod:
            if (text) text->text = "x1";
            break;
        case DailyRewardType::Coin:
            amount = finalReward.amount;
            if (text) text->text = GameHelper::Format(amount);
            break;
    }
}

void DailyElement::CheckAvailable(bool isSelected, bool claimed) {
    if (engine::GameObject* select = selectObject.Get()) select->SetActive(isSelected);
    if (engine::GameObject* lock = lockObject.Get()) lock->SetActive(claimed);
}
