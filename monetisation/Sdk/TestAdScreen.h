#pragma once
// What the SDK stand-ins draw in their test mode, on one overlay canvas above every screen of the game and
// kept across scenes: a full-screen "Test ad" creative whose close button shows after a moment, banner
// strips along the bottom, medium rectangles where their SDK places them, and the sandbox store's
// confirmation dialog. It also runs the stand-ins' timed steps (their short loads) on real time. Made at
// first use.
#include <functional>
#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

class TestAdScreen : public engine::Component {
public:
    static constexpr float kLoadSeconds = 1.0f;        // a test creative's load, real time
    static constexpr float kCloseDelaySeconds = 2.0f;  // before a full-screen creative can be closed
    static constexpr int kSortingOrder = 2000;         // above popups, the loader and transitions
    static constexpr float kBannerHeight = 150;        // logical units, at the bottom of the screen

    // The screen, made in the kept scene when there is none.
    static TestAdScreen& Get();
    // The screen while it exists, else null; never makes one.
    static TestAdScreen* Find() { return instance.Get(); }

    // Runs fn after `seconds` of real time, unless the screen is gone by then.
    void After(float seconds, std::function<void()> fn);

    // A full-screen creative: "Test ad" over `format`. Its close button shows after kCloseDelaySeconds;
    // pressing it hides the creative and runs onClosed. One at a time: false, and nothing shown, while
    // another creative or the store dialog is up.
    bool ShowFullScreen(const std::string& format, std::function<void()> onClosed);
    bool IsFullScreenShowing() const;
    bool IsCloseButtonShown() const;
    // Presses the close button when it shows (tests); false when there is none to press.
    bool PressClose();

    // A banner strip at the bottom of the screen, one per key (the unit or view that owns it).
    void SetBanner(const std::string& key, const std::string& label, bool shown);
    bool IsBannerShown(const std::string& key) const;
    // A medium rectangle with its top-left corner at `topLeft` (logical units, y up) and `size`.
    void SetMRec(const std::string& key, engine::Vector2 topLeft, engine::Vector2 size, bool shown);
    bool IsMRecShown(const std::string& key) const;

    // The sandbox store's confirmation of a purchase: `message` with buy and cancel buttons, each hiding
    // the dialog and then running its action. False, and nothing shown, while a full-screen creative or
    // another dialog is up.
    bool ShowPurchaseDialog(const std::string& message, std::function<void()> onBuy,
                            std::function<void()> onCancel);
    bool IsPurchaseDialogShowing() const;
    // Presses buy or cancel while the dialog shows (tests).
    bool PressPurchase(bool buy);

    // The text of every label shown now (tests).
    std::string ShownText() const;

protected:
    void Awake() override;

private:
    void Build();
    void CloseFullScreen();
    void AnswerPurchase(bool buy);
    engine::GameObject* MakeStrip(const std::string& name, const std::string& label);

    inline static engine::Ref<TestAdScreen> instance;

    engine::Ref<engine::GameObject> views_;  // banners and medium rectangles, under the full-screen creative
    engine::Ref<engine::GameObject> fullScreen_;
    engine::Ref<engine::GameObject> card_;
    engine::Ref<engine::Text> formatText_;
    engine::Ref<engine::Button> closeButton_;
    std::function<void()> onClosed_;
    int fullScreenSerial_ = 0;  // tells a stale close delay from the current one

    engine::Ref<engine::GameObject> dialog_;
    engine::Ref<engine::Text> dialogText_;
    std::function<void()> onBuy_;
    std::function<void()> onCancel_;

    std::map<std::string, engine::Ref<engine::GameObject>> banners_;
    std::map<std::string, engine::Ref<engine::GameObject>> mrecs_;
};
