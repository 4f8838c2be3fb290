#pragma once
// Base of every popup and of the fight's HUD panels. It shows and hides its object with lists of step
// animations, takes its sibling place when it shows, and calls its close callback whenever it hides.
// Show applies a state once: a later Show with the state already applied does nothing; the very first call
// always runs. A show stops a hide still playing (and its deactivating end) and a hide stops a show still
// playing (and its end event), so a popup reopened while it closes stays open. While a hide plays, the
// popup's own CanvasGroup (when it has one) is not interactable: a press on a fading popup reaches nothing.
//
// TypeUi is also the name of the property below: inside this class the type is written ::TypeUi.
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiEvent.h"
#include "engine/ui/UiStepAnimation.h"
#include "framework/Popup/TypeSort.h"
#include "framework/Popup/TypeUi.h"

namespace engine {
class Sprite;
}  // namespace engine

class UiCanvas : public engine::Component {
public:
    using Animations = std::vector<engine::Ref<engine::UiStepAnimation>>;

    // Design time.
    TypeSort typeSort = TypeSort::None;
    ::TypeUi typeUi = ::TypeUi::InstanWhenStart;

    bool hasTweenStart = false;
    Animations uiTweensStart;                                    // played forwards, side by side, on show
    engine::Ref<engine::UiStepAnimation> uiTweensStartComplete;  // its end raises eventStartComplete
    engine::UiEvent<> eventStartComplete;

    bool hasTweenStop = false;
    bool isPlayRevert = false;  // hide by playing the show animations backwards
    Animations uiTweensStop;    // played forwards on hide
    engine::Ref<engine::UiStepAnimation>
        uiTweensStopComplete;  // its end raises eventStopComplete, deactivates
    engine::UiEvent<> eventStopComplete;

    // State.
    engine::Action actionOnClose;  // called at every hide
    bool isShow = false;           // the state last applied
    bool fisrtShow = false;        // Show has run

    ::TypeUi TypeUi() const { return typeUi; }

    // Stores the close callback, then runs `action` when one is given. Overrides call the base.
    virtual void Init(engine::Action action, engine::Action _actionOnClose);
    // Shows or hides. Overrides call the base, or decline a show by returning before it.
    virtual void Show(bool _isShow);

    // Sprites this popup shows that its template does not name (pictures picked from data when it opens),
    // for the popup service to rasterise ahead. Called on a copy that has not woken; adds nothing here.
    virtual void AddSpritesShownLater(std::vector<const engine::Sprite*>& sprites) const { (void)sprites; }
    // Adds the images' sprites of a copy of `part` (a row, a cell) built under this copy, then destroys it.
    void AddTemplateSprites(const engine::TemplatePtr& part,
                            std::vector<const engine::Sprite*>& sprites) const;

    void AddActionWhenShow(engine::Action listener) { eventStartComplete.AddListener(std::move(listener)); }
    void AddActionWhenHide(engine::Action listener) { eventStopComplete.AddListener(std::move(listener)); }

    // Editing aid: adds two children at the popup's origin, each with an empty step animation, as the
    // show-complete and hide-complete animations, and sets hasTweenStart and hasTweenStop.
    void CreateTweenComplete();

protected:
    // The start hook; overrides run the base's first.
    void Start() override {}

private:
    bool _closingLocked = false;  // SetClosing turned the group off and owes it a turn back on

    void Hide();
    // Raises eventStopComplete, then deactivates the popup unless it was shown again meanwhile.
    void FinishHide();
    // Turns the popup's own CanvasGroup off for input while it closes, and back on when it shows again.
    void SetClosing(bool closing);
    static void PlayAll(const Animations& animations, bool reverse);
    static void StopAll(const Animations& animations, const engine::Ref<engine::UiStepAnimation>& complete);
};
