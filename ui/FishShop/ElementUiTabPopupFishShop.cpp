/*
 * Runs one tier tab of the shop. Init stores the shop and both ids, then paints the chosen look,
 * label and dot. A press writes the tier into the shop and has the shop initialise itself again.
 * currentTabChoose is a copy from the last Init, while the shop's currentTab is the live value.
 */
#include "ui/FishShop/ElementUiTabPopupFishShop.h"

#include <array>

#include "data/Fish/TypeFish.h"
#include "data/Services/IDataGame.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/l10n/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Services/ServiceLocator.h"
#include "ui/FishShop/PopupFishShop.h"

std::string ElementUiTabPopupFishShop::TierLabel(int typeFish) {
    static constexpr std::array<const char*, 5> kLabels = {"10 kg", "100 kg", "1000 kg", "10000 kg",
                                                           "100000 kg"};
    // Tested before the cast, which would turn -1 into a huge index. For example, 2 gives "1000
    // kg", while -1 and 5 give an empty string.
    if (typeFish < 0 || typeFish >= static_cast<int>(kLabels.size())) return "";
    return kLabels[static_cast<size_t>(typeFish)];
}

// With a tier outside 0 to 4 the result is the translated term followed by a lone space.
std::string ElementUiTabPopupFishShop::TabName(int typeFish) {
    return engine::Localization::GetTranslation(kTierTerm) + " " + TierLabel(typeFish);
}

void ElementUiTabPopupFishShop::Start() {
    if (engine::Button* button = btnChoose.Get())
        button->onClick.AddListener(engine::Action::Bind(this, &ElementUiTabPopupFishShop::OnClickBtnChoose));
    engine::Localization::AddLanguageChangedListener(
        engine::Action::Bind(this, &ElementUiTabPopupFishShop::OnLanguageChanged));
}

// The bindings are built anew, so each must name the same object and method as in Start to match
// the listener added there.
void ElementUiTabPopupFishShop::OnDestroy() {
    if (engine::Button* button = btnChoose.Get())
        button->onClick.RemoveListener(
            engine::Action::Bind(this, &ElementUiTabPopupFishShop::OnClickBtnChoose));
    engine::Localization::RemoveLanguageChangedListener(
        engine::Action::Bind(this, &ElementUiTabPopupFishShop::OnLanguageChanged));
}

void ElementUiTabPopupFishShop::Init(PopupFishShop* popup, int _id, int _currentTabChoose) {
    popupFishShop = popup;
    id = _id;
    currentTabChoose = _currentTabChoose;
    dataGame = ServiceLocator::TryGet<IDataGame>();

    const bool chosen = id == currentTabChoose;
    if (engine::GameObject* mark = objChoose.Get()) mark->SetActive(chosen);
    if (engine::Image* panel = imgPanel.Get()) panel->sprite = chosen ? spriteChoose : spriteUnChoose;
    // Needs id to be set already, because the label is built from it.
    OnLanguageChanged();
    // Without the data service the dot stays off.
    const bool holdsFish = dataGame && dataGame->GetFishCountByType(static_cast<TypeFish>(id)) > 0;
    if (engine::GameObject* dot = objNoti.Get()) dot->SetActive(holdsFish);
}

void ElementUiTabPopupFishShop::OnLanguageChanged() {
    if (engine::Text* label = textNameTab.Get()) label->text = TabName(id);
}

void ElementUiTabPopupFishShop::OnClickBtnChoose() {
    if (id == currentTabChoose) return;
    PopupFishShop* shop = popupFishShop.Get();
    if (!shop) {
        engine::Log::Error("[ElementUiTabPopupFishShop] Tab " + std::to_string(id) + " has no shop");
        return;
    }
    if (id != shop->currentTab) {
        // Stored before Init runs, so a rebuild that reads currentTab sees the new tier.
        shop->currentTab = id;
        shop->Init();
    }
}
