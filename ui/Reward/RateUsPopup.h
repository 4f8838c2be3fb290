#pragma once
// The rate-us popup: a row of stars, a rate panel and a thank-you panel. Rate and later stay disabled
// until a star is chosen. Rating with 4 stars or more opens the store page and thanks the player; any
// rating marks the game as rated, and a rated player never sees the popup again.
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/Delegate.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "framework/Popup/UiCanvas.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

class IDataGame;

class RateUsPopup : public UiCanvas {
public:
    // State.
    int indexRated = 0;  // stars chosen, from 1; 0 before any choice

    // Design time.
    engine::Ref<engine::GameObject> RateUs;               // the rate panel
    engine::Ref<engine::GameObject> ThankYou;             // the thank-you panel
    std::vector<engine::Ref<engine::Button>> buttonRate;  // the stars, left to right
    std::vector<engine::Ref<engine::Image>> imageRates;   // their lit images, in the same order
    std::vector<engine::Ref<engine::Button>> buttonRateAndLater;
    engine::Ref<engine::Text> text_1;
    engine::Ref<engine::Text> text_2;
    engine::Color white{1, 1, 1, 1};
    engine::Color grey{0.5f, 0.5f, 0.5f, 1};
    engine::Ref<engine::Button> rateBtn;
    engine::Ref<engine::Button> laterBtn;
    engine::Ref<engine::Button> closeThanksPopupBtn;

    IDataGame* dataGame = nullptr;  // fetched at first use

    // The store page the rate button opens, followed by the application's identifier.
    static constexpr const char* kStoreLink = "market://details?id=";
    static constexpr float kStarFadeSeconds = 0.3f;

    void Init(engine::Action action, engine::Action _actionOnClose) override;
    // A show for a rated player does nothing at all.
    void Show(bool _isShow) override;
    // Lights the stars up to `index` (from 0) and dims the rest.
    void CheckRateClick(int index);
    // Rate and later are enabled once a star is lit.
    void RateClickMethod();
    void OnRateButton();
    void OnLaterButton();
    void OnCloseThanksPopup();

    // The popup on a wooden panel (RateUsPopupTemplate.cpp).
    static engine::TemplatePtr CreateTemplate();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void RemoveStarListeners();

    std::vector<engine::Action> starListeners;  // added at the opening, one per star button
};
