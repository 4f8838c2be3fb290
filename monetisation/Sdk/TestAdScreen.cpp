/*
 * Draws placeholder ads and a test purchase dialog on one canvas, and shows or hides them by
 * switching their objects on and off. Build makes the full-screen creative and the dialog once,
 * both hidden, while a banner or rectangle is made the first time its key is shown. The objects'
 * active flags are the record of what is up, and the creative and the dialog each refuse to open
 * while either is showing. Closing or answering hides the panel, moves the stored callbacks out of
 * the members and then runs the chosen one, so a handler can open the next panel at once.
 */
#include "monetisation/Sdk/TestAdScreen.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/task/Awaitables.h"
#include "engine/task/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

namespace {
using namespace engine;

const Color kBackdrop{0.06f, 0.07f, 0.10f, 0.96f};
const Color kCard{0.98f, 0.98f, 0.96f, 1};
const Color kStrip{0.98f, 0.93f, 0.55f, 1};
const Color kFrame{0.85f, 0.55f, 0.05f, 1};
const Color kInk{0.12f, 0.12f, 0.14f, 1};
const Color kBadge{0.85f, 0.55f, 0.05f, 1};
constexpr Vector2 kCardSize{900, 1100};
// ShowFullScreen takes this off the canvas height twice. On a canvas 1920 high 1500 remains and
// the card keeps its 1100; at 1200 high it shrinks to 1200 - 420 = 780.
constexpr float kCardMargin = 210;  // above and below the card, clear of the close button

Image* SolidImage(const std::string& name, Transform* parent, Color color, Vector2 size) {
    Image* image = UiBuilder::CreateImage(name, parent, std::string(), size);
    image->color = color;
    return image;
}

void Stretch(GameObject* object) {
    RectTransform::Of(object)->StretchToParent();
}

// A frame of `thickness` drawn inside the parent's edges, letting presses through.
void Frame(Transform* parent, Color color, float thickness) {
    struct Edge {
        const char* name;
        Vector2 anchorMin, anchorMax, offsetMin, offsetMax;
    };
    // Each bar is anchored along one side and given its thickness by the offsets. With a thickness
    // of 14, Top is anchored at y = 1 and spans -14 to 0 from there, so it lies just inside the
    // upper edge. The side bars run the full height and overlap the other two at the corners.
    const Edge edges[] = {
        {"Top", {0, 1}, {1, 1}, {0, -thickness}, {0, 0}},
        {"Bottom", {0, 0}, {1, 0}, {0, 0}, {0, thickness}},
        {"Left", {0, 0}, {0, 1}, {0, 0}, {thickness, 0}},
        {"Right", {1, 0}, {1, 1}, {-thickness, 0}, {0, 0}},
    };
    for (const Edge& edge : edges) {
        Image* image = SolidImage(edge.name, parent, color, {0, 0});
        image->raycastTarget = false;
        RectTransform* rect = RectTransform::Of(image->GetGameObject());
        rect->SetAnchors(edge.anchorMin, edge.anchorMax);
        rect->SetOffsetMin(edge.offsetMin);
        rect->SetOffsetMax(edge.offsetMax);
    }
}

// Labels do not take presses, so a label lying over a control leaves that control pressable.
Text* Label(const std::string& name, Transform* parent, const std::string& text, int fontSize, Color color,
            Vector2 size, bool bold = false) {
    Text* label = UiBuilder::CreateText(name, parent, text, fontSize, color, TextAnchor::MiddleCenter, size);
    label->raycastTarget = false;
    if (bold) label->fontStyle = FontStyle::Bold;
    return label;
}

}  // namespace

// Awake, not this function, records the new component in instance, which is what later calls find
// here.
TestAdScreen& TestAdScreen::Get() {
    if (TestAdScreen* screen = instance.Get()) return *screen;
    Canvas* canvas = UiBuilder::CreateCanvas("TestAdScreen", kSortingOrder, 0.0f);
    DontDestroyOnLoad(canvas->GetGameObject());
    return *canvas->GetGameObject()->AddComponent<TestAdScreen>();
}

void TestAdScreen::Awake() {
    instance = this;
    Build();
}

// Objects under the root are layered by creation order, so moving one of these blocks changes what
// covers what. The refs that the other methods use are filled here, and both panels end inactive,
// which the Is...Showing tests read as closed.
void TestAdScreen::Build() {
    Transform* root = GetGameObject()->GetTransform();

    // Banners and medium rectangles first, so that a full-screen creative and the store's dialog cover them.
    RectTransform* views = UiBuilder::CreateRect("Views", root, {0, 0});
    views->StretchToParent();
    views_ = views->GetGameObject();

    // Full-screen creative: it takes every press while it shows.
    Image* backdrop = SolidImage("FullScreen", root, kBackdrop, {0, 0});
    Stretch(backdrop->GetGameObject());
    fullScreen_ = backdrop->GetGameObject();
    Transform* full = backdrop->GetGameObject()->GetTransform();
    Image* card = SolidImage("Card", full, kCard, kCardSize);
    UiBuilder::Place(RectTransform::Of(card->GetGameObject()), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0});
    card_ = card->GetGameObject();
    Transform* cardTransform = card->GetGameObject()->GetTransform();
    Frame(cardTransform, kFrame, 14);
    Text* title = Label("Title", cardTransform, "Test ad", 120, kInk, {800, 180}, true);
    UiBuilder::Place(RectTransform::Of(title->GetGameObject()), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 220});
    // Starts without text; ShowFullScreen writes the format here through formatText_ before each
    // show.
    Text* format = Label("Format", cardTransform, "", 64, kBadge, {800, 110}, true);
    UiBuilder::Place(RectTransform::Of(format->GetGameObject()), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 40});
    formatText_ = format;
    Text* note = Label("Note", cardTransform, "A test creative of the ad SDK stand-in.\nNo real ad is shown.",
                       44, kInk, {800, 160});
    UiBuilder::Place(RectTransform::Of(note->GetGameObject()), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -150});
    // A child of the backdrop and not of the card, so it disappears with the creative but stays in
    // its corner when the card is resized.
    Button* close = UiBuilder::CreateButton("Close", full, "ui/button_red", "X", {150, 150}, 72);
    UiBuilder::Place(RectTransform::Of(close->GetGameObject()), {1, 1}, {1, 1}, {-40, -60});
    close->onClick.AddListener(engine::Action::Bind(this, &TestAdScreen::CloseFullScreen));
    closeButton_ = close;
    close->GetGameObject()->SetActive(false);
    backdrop->GetGameObject()->SetActive(false);

    // The sandbox store's dialog, over a dimmed screen.
    Image* dim = SolidImage("PurchaseDialog", root, {0, 0, 0, 0.6f}, {0, 0});
    Stretch(dim->GetGameObject());
    dialog_ = dim->GetGameObject();
    Transform* dimTransform = dim->GetGameObject()->GetTransform();
    Image* box = SolidImage("Box", dimTransform, kCard, {900, 720});
    UiBuilder::Place(RectTransform::Of(box->GetGameObject()), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0});
    Transform* boxTransform = box->GetGameObject()->GetTransform();
    Frame(boxTransform, kFrame, 10);
    Text* heading = Label("Heading", boxTransform, "Test store", 72, kInk, {800, 110}, true);
    UiBuilder::Place(RectTransform::Of(heading->GetGameObject()), {0.5f, 1}, {0.5f, 1}, {0, -50});
    Text* message = Label("Message", boxTransform, "", 48, kInk, {800, 260});
    UiBuilder::Place(RectTransform::Of(message->GetGameObject()), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 40});
    dialogText_ = message;
    Button* buy = UiBuilder::CreateButton("Buy", boxTransform, "ui/button_green", "Buy", {340, 140}, 56);
    UiBuilder::Place(RectTransform::Of(buy->GetGameObject()), {0.5f, 0}, {0.5f, 0}, {200, 50});
    // Both dialog buttons end in AnswerPurchase, the same path PressPurchase takes, so a test
    // press and a real one behave alike.
    buy->onClick.AddListener(engine::Action([this] { AnswerPurchase(true); }));
    Button* cancel =
        UiBuilder::CreateButton("Cancel", boxTransform, "ui/button_red", "Cancel", {340, 140}, 56);
    UiBuilder::Place(RectTransform::Of(cancel->GetGameObject()), {0.5f, 0}, {0.5f, 0}, {-200, 50});
    cancel->onClick.AddListener(engine::Action([this] { AnswerPurchase(false); }));
    dim->GetGameObject()->SetActive(false);
}

// No handle is returned, so a wait cannot be called off. A caller whose state may change meanwhile
// has to check it when fn runs, as ShowFullScreen does with its serial.
void TestAdScreen::After(float seconds, std::function<void()> fn) {
    engine::StartRoutine(this, [seconds, fn = std::move(fn)]() -> engine::Task<> {
        co_await engine::DelayRealtime(seconds);
        fn();
    });
}

// When this returns false, onClosed is neither kept nor run, so the caller has to deal with the
// refusal itself.
bool TestAdScreen::ShowFullScreen(const std::string& format, std::function<void()> onClosed) {
    if (IsFullScreenShowing() || IsPurchaseDialogShowing()) return false;
    GameObject* full = fullScreen_.Get();
    if (!full) return false;
    if (Text* text = formatText_.Get()) text->text = format;
    onClosed_ = std::move(onClosed);
    // The card keeps within a low screen's height (the canvas's width is the reference's).
    if (GameObject* card = card_.Get())
        if (RectTransform* screen = RectTransform::Of(GetGameObject()))
            RectTransform::Of(card)->SetSizeDelta(
                {kCardSize.x, std::min(kCardSize.y, screen->SizeDelta().y - 2 * kCardMargin)});
    // CloseFullScreen hides only the parent and leaves the button's own flag on. Without this line
    // a second creative would show its close button from the start.
    if (Button* close = closeButton_.Get()) close->GetGameObject()->SetActive(false);
    full->SetActive(true);
    // Each show and each close advances the counter, and a wait acts only if its number is still
    // current. The first show waits with 1, its close makes it 2, and the next show waits with 3.
    const int serial = ++fullScreenSerial_;
    After(kCloseDelaySeconds, [this, serial] {
        if (serial != fullScreenSerial_ || !IsFullScreenShowing()) return;
        if (Button* close = closeButton_.Get()) close->GetGameObject()->SetActive(true);
    });
    return true;
}

bool TestAdScreen::IsFullScreenShowing() const {
    const GameObject* full = fullScreen_.Get();
    return full && full->ActiveSelf();
}

// The button's own flag stays on after its parent is hidden, so the creative's state has to be
// tested as well.
bool TestAdScreen::IsCloseButtonShown() const {
    const Button* close = closeButton_.Get();
    return IsFullScreenShowing() && close && close->GetGameObject()->ActiveSelf();
}

// Calls the close step directly and does not raise onClick, so any other listener on the button
// would not run.
bool TestAdScreen::PressClose() {
    if (!IsCloseButtonShown()) return false;
    CloseFullScreen();
    return true;
}

// The early return makes a repeated press do nothing, so onClosed runs at most once for each show.
void TestAdScreen::CloseFullScreen() {
    if (!IsFullScreenShowing()) return;
    ++fullScreenSerial_;
    // Has to come before the callback: ShowFullScreen returns false while this object is active,
    // so a handler that chains another creative would be refused.
    if (GameObject* full = fullScreen_.Get()) full->SetActive(false);
    // Taken first: the handler may show the next creative.
    std::function<void()> done = std::exchange(onClosed_, nullptr);
    if (done) done();
}

// Shared by banners and medium rectangles. The strip comes back with no size or place of its own,
// so the caller must set its rect. If the views container is gone, the strip hangs directly under
// this object.
GameObject* TestAdScreen::MakeStrip(const std::string& name, const std::string& label) {
    GameObject* views = views_.Get();
    Image* strip = SolidImage(name, (views ? views : GetGameObject())->GetTransform(), kStrip, {0, 0});
    Transform* stripTransform = strip->GetGameObject()->GetTransform();
    Frame(stripTransform, kFrame, 6);
    Text* badge = Label("Badge", stripTransform, "Test ad", 44, kBadge, {300, 70}, true);
    UiBuilder::Place(RectTransform::Of(badge->GetGameObject()), {0, 1}, {0, 1}, {20, -10});
    // With the pivot in the badge's top-left corner, its position is measured to that corner, and
    // the badge extends right and down into the strip.
    RectTransform::Of(badge->GetGameObject())->SetPivot({0, 1});
    Text* text = Label("Label", stripTransform, label, 44, kInk, {900, 80});
    UiBuilder::Place(RectTransform::Of(text->GetGameObject()), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -12});
    return strip->GetGameObject();
}

// The label is used only when the strip is made; later calls for the same key just switch it on or
// off.
void TestAdScreen::SetBanner(const std::string& key, const std::string& label, bool shown) {
    // Adds an empty slot for an unknown key even when the call is a hide, so readers of the map
    // must expect a ref that gives null.
    engine::Ref<GameObject>& slot = banners_[key];
    GameObject* strip = slot.Get();
    if (!strip) {
        if (!shown) return;
        strip = MakeStrip("Banner " + key, label);
        RectTransform* rect = RectTransform::Of(strip);
        // Anchored to the whole bottom edge, so the width follows the canvas and the offsets give
        // a height of kBannerHeight. Strips of different keys take the same place and overlap if
        // shown together.
        rect->SetAnchors({0, 0}, {1, 0});
        rect->SetPivot({0.5f, 0});
        rect->SetOffsetMin({0, 0});
        rect->SetOffsetMax({0, kBannerHeight});
        slot = strip;
    }
    strip->SetActive(shown);
}

// Looks the key up with find, so that asking about an unknown banner adds no entry.
bool TestAdScreen::IsBannerShown(const std::string& key) const {
    auto it = banners_.find(key);
    const GameObject* strip = it == banners_.end() ? nullptr : it->second.Get();
    return strip && strip->ActiveSelf();
}

// Unlike a banner, an existing rectangle gets its place and size again on every call, so a caller
// moves it by calling this with new values.
void TestAdScreen::SetMRec(const std::string& key, Vector2 topLeft, Vector2 size, bool shown) {
    engine::Ref<GameObject>& slot = mrecs_[key];
    GameObject* box = slot.Get();
    if (!box) {
        if (!shown) return;
        box = MakeStrip("MRec " + key, "Medium rectangle");
        slot = box;
    }
    RectTransform* rect = RectTransform::Of(box);
    // Anchored at the bottom-left of the parent, with the pivot at the rectangle's top-left. A
    // topLeft of (100, 800) and a size of (600, 500) cover x 100 to 700 and y 300 to 800.
    rect->SetAnchors({0, 0}, {0, 0});
    rect->SetPivot({0, 1});
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(topLeft);
    box->SetActive(shown);
}

bool TestAdScreen::IsMRecShown(const std::string& key) const {
    auto it = mrecs_.find(key);
    const GameObject* box = it == mrecs_.end() ? nullptr : it->second.Get();
    return box && box->ActiveSelf();
}

bool TestAdScreen::ShowPurchaseDialog(const std::string& message, std::function<void()> onBuy,
                                      std::function<void()> onCancel) {
    // Checked before the callbacks are stored; otherwise a refused call would replace those of the
    // purchase still waiting for an answer.
    if (IsFullScreenShowing() || IsPurchaseDialogShowing()) return false;
    GameObject* dialog = dialog_.Get();
    if (!dialog) return false;
    if (Text* text = dialogText_.Get()) text->text = message;
    onBuy_ = std::move(onBuy);
    onCancel_ = std::move(onCancel);
    dialog->SetActive(true);
    return true;
}

bool TestAdScreen::IsPurchaseDialogShowing() const {
    const GameObject* dialog = dialog_.Get();
    return dialog && dialog->ActiveSelf();
}

// The result tells whether there was a dialog to answer, not whether the purchase went through.
bool TestAdScreen::PressPurchase(bool buy) {
    if (!IsPurchaseDialogShowing()) return false;
    AnswerPurchase(buy);
    return true;
}

void TestAdScreen::AnswerPurchase(bool buy) {
    if (!IsPurchaseDialogShowing()) return;
    if (GameObject* dialog = dialog_.Get()) dialog->SetActive(false);
    // Both callbacks are taken, the unchosen one too, so nothing of this purchase stays behind.
    // Emptying the members before the answer runs also keeps a dialog opened by the handler from
    // losing its own callbacks.
    std::function<void()> onBuy = std::exchange(onBuy_, nullptr);
    std::function<void()> onCancel = std::exchange(onCancel_, nullptr);
    const std::function<void()>& answer = buy ? onBuy : onCancel;
    if (answer) answer();
}

std::string TestAdScreen::ShownText() const {
    std::string out;
    for (const Text* text : GetGameObject()->GetComponentsInChildren<Text>()) {
        // A label without text would leave two separators in a row.
        if (text->text.empty()) continue;
        // The separator is added only once something precedes it: "Test store" and "Buy" give
        // "Test store | Buy".
        out += (out.empty() ? "" : " | ") + text->text;
    }
    return out;
}
