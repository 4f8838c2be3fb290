/*
 * Drives the rating popup from opening to answer. Show puts up the rate panel and gives each star
 * a listener carrying its index; a star click lights the row up to that star and records the
 * count. RateClickMethod then derives the state of the rate and later buttons from the lit images,
 * so the images themselves are the record of whether a choice was made. The rate button reads the
 * count to pick between the store and a plain close, and hiding removes the star listeners and
 * unlights the row.
 */
#include "ui/Reward/RateUsPopup.h"

#include <string>

#include "data/Services/IDataGame.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Services/ServiceLocator.h"

namespace {
// Fades the image's alpha to `alpha` on scaled time, replacing a fade still running on it.
void FadeAlpha(engine::Image& image, float alpha, float duration) {
    // Finds the earlier fade through the target set at the end of this chain. Without that target
    // two fades could write the same alpha at once.
    engine::Tweens::KillAll(&image);
    // The tween may outlive the image, so both callbacks go through a Ref: once the image is gone
    // the getter gives 0 and the setter does nothing.
    const engine::Ref<engine::Image> target(&image);
    engine::Tweens::To([target] { return target ? target->color.a : 0.0f; },
                       [target](float value) {
                           if (engine::Image* img = target.Get()) img->color.a = value;
                       },
                       alpha, duration)
        .SetEase(engine::Ease::Linear)
        .SetTarget(&image);
}
}  // namespace

void RateUsPopup::Start() {
    UiCanvas::Start();
    if (engine::Button* button = closeThanksPopupBtn.Get())
        button->onClick.AddListener(engine::Action::Bind(this, &RateUsPopup::OnCloseThanksPopup));
    if (engine::Button* button = rateBtn.Get())
        button->onClick.AddListener(engine::Action::Bind(this, &RateUsPopup::OnRateButton));
    if (engine::Button* button = laterBtn.Get())
        button->onClick.AddListener(engine::Action::Bind(this, &RateUsPopup::OnLaterButton));
}

void RateUsPopup::OnDestroy() {
    // Each Bind must name the same object and method as its partner in Start, or the listener
    // would stay on the button.
    if (engine::Button* button = closeThanksPopupBtn.Get())
        button->onClick.RemoveListener(engine::Action::Bind(this, &RateUsPopup::OnCloseThanksPopup));
    if (engine::Button* button = rateBtn.Get())
        button->onClick.RemoveListener(engine::Action::Bind(this, &RateUsPopup::OnRateButton));
    if (engine::Button* button = laterBtn.Get())
        button->onClick.RemoveListener(engine::Action::Bind(this, &RateUsPopup::OnLaterButton));
}

void RateUsPopup::Init(engine::Action action, engine::Action _actionOnClose) {
    UiCanvas::Init(std::move(action), std::move(_actionOnClose));
}

void RateUsPopup::Show(bool _isShow) {
    if (!dataGame) dataGame = ServiceLocator::TryGet<IDataGame>();
    if (!dataGame) engine::Log::Error("[RateUsPopup] No IDataGame service: the rating is not kept");
    // Only an opening is refused. Show(false) still goes through for a rated player, which
    // OnCloseThanksPopup relies on after the rating has been marked. Without the service the popup
    // opens as usual.
    if (_isShow && dataGame && dataGame->IsRatedUs()) return;
    UiCanvas::Show(_isShow);

    if (_isShow) {
        if (engine::GameObject* panel = RateUs.Get()) panel->SetActive(true);
        if (engine::GameObject* panel = ThankYou.Get()) panel->SetActive(false);
        // A second opening replaces the listeners of the first: one per star while open.
        RemoveStarListeners();
        for (size_t i = 0; i < buttonRate.size(); ++i) {
            engine::Button* star = buttonRate[i].Get();
            if (!star) continue;
            // The index is captured by value, since the loop variable is gone by the time of a
            // click, and the popup is held through a Ref so that a late click finds null instead
            // of a destroyed object.
            engine::Action listener([self = engine::Ref<RateUsPopup>(this), index = static_cast<int>(i)] {
                if (RateUsPopup* popup = self.Get()) popup->CheckRateClick(index);
            });
            star->onClick.AddListener(listener);
            // Kept because a lambda, unlike a bound method, cannot be built again later to name
            // the listener to remove.
            starListeners.push_back(listener);
        }
        // Brings the buttons in line with the row: after a hide no star is lit, so rate and later
        // start disabled at the next opening.
        RateClickMethod();
        if (dataGame) dataGame->MarkLastTimeShowRateUs();
        return;
    }

    RemoveStarListeners();
    for (const auto& ref : imageRates)
        if (engine::Image* image = ref.Get()) image->GetGameObject()->SetActive(false);
}

void RateUsPopup::RemoveStarListeners() {
    // Pairs listener i with star i, which holds as long as every entry of buttonRate is filled, as
    // the template does.
    for (size_t i = 0; i < starListeners.size() && i < buttonRate.size(); ++i)
        if (engine::Button* star = buttonRate[i].Get()) star->onClick.RemoveListener(starListeners[i]);
    starListeners.clear();
}

void RateUsPopup::CheckRateClick(int index) {
    for (size_t i = 0; i < imageRates.size(); ++i) {
        engine::Image* image = imageRates[i].Get();
        if (!image) continue;
        // With index 2, images 0 to 2 are lit and 3 and 4 go dark, and indexRated ends at 3.
        if (static_cast<int>(i) > index) {
            image->GetGameObject()->SetActive(false);
            FadeAlpha(*image, 0, kStarFadeSeconds);
        } else {
            image->GetGameObject()->SetActive(true);
            FadeAlpha(*image, 1, kStarFadeSeconds);
            indexRated = index + 1;
        }
    }
    RateClickMethod();
}

void RateUsPopup::RateClickMethod() {
    int lit = 0;
    // Counts active objects and not alpha, so the result is right at once, while the fades are
    // still running.
    for (const auto& ref : imageRates)
        if (engine::Image* image = ref.Get(); image && image->GetGameObject()->ActiveSelf()) ++lit;
    const bool chosen = lit > 0;
    for (const auto& ref : buttonRateAndLater)
        if (engine::Button* button = ref.Get()) button->SetInteractable(chosen);
    if (engine::Text* text = text_1.Get()) text->color = chosen ? white : grey;
    if (engine::Text* text = text_2.Get()) text->color = chosen ? white : grey;
}

void RateUsPopup::OnRateButton() {
    // A count of 4 or 5 opens the store and swaps the panels, leaving the popup open for the
    // thanks; 1 to 3 just closes it. Both ways go on to mark the game as rated below.
    if (indexRated >= 4) {
        engine::Application::OpenURL(std::string(kStoreLink) + engine::Application::Identifier());
        if (engine::GameObject* panel = RateUs.Get()) panel->SetActive(false);
        if (engine::GameObject* panel = ThankYou.Get()) panel->SetActive(true);
    } else {
        Show(false);
    }
    if (!dataGame) dataGame = ServiceLocator::TryGet<IDataGame>();
    if (dataGame) dataGame->MarkRated();
}

void RateUsPopup::OnLaterButton() {
    Show(false);
}

void RateUsPopup::OnCloseThanksPopup() {
    Show(false);
}
