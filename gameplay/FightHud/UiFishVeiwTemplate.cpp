/*
 * Builds the fish panel in code: a background, a top row of four texts, and a framed bar with two
 * fills on top of each other. The builder function creates the children first and adds the
 * UiFishVeiw last, handing it the texts and fills it will drive. Texts start as placeholders,
 * which the view replaces when it is given a fish.
 */
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/Palette.h"
#include "engine/render/TextAnchor.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "gameplay/FightHud/UiFishVeiw.h"

namespace {
constexpr engine::Vector2 kPanelSize{760, 190};
constexpr engine::Vector2 kBarSize{700, 56};
// The gap between the frame's edge and the fill, taken off on both sides.
constexpr float kBarInset = 9;
constexpr float kPadding = 34;
constexpr int kNameFontSize = 44;
constexpr int kHealthFontSize = 40;
constexpr engine::Vector2 kNameSize{430, 70};
constexpr engine::Vector2 kHealthSize{130, 70};

engine::Image* Fill(const char* name, engine::Transform* frame, const char* sprite) {
    using namespace engine;
    // Both fills get the same size, 700 - 18 = 682 by 56 - 18 = 38, so the coloured one covers the
    // white one exactly when their amounts are equal.
    Image* fill =
        UiBuilder::CreateImage(name, frame, sprite, {kBarSize.x - 2 * kBarInset, kBarSize.y - 2 * kBarInset});
    fill->raycastTarget = false;
    // The view changes only the fill amount; these settings make that amount cut the image
    // horizontally, starting from the left.
    fill->type = Image::Type::Filled;
    fill->fillMethod = Image::FillMethod::Horizontal;
    fill->fillOrigin = Image::Left;
    return fill;
}

// A label of the top row, anchored to the panel's top edge.
engine::Text* TopRowText(const char* name, engine::Transform* parent, const char* text, int fontSize,
                         engine::Color color, engine::TextAnchor align, engine::Vector2 size, float anchorX,
                         float x) {
    using namespace engine;
    Text* label = UiBuilder::CreateText(name, parent, text, fontSize, color, align, size);
    label->fontStyle = FontStyle::Bold;
    // The same anchorX goes into both pairs, so x counts inwards from the left edge with 0 and
    // from the right edge with 1, where it must be negative.
    UiBuilder::Place(RectTransform::Of(label->GetGameObject()), {anchorX, 1}, {anchorX, 1}, {x, -16});
    return label;
}
}  // namespace

engine::TemplatePtr UiFishVeiw::CreateTemplate() {
    using namespace engine;
    return std::make_shared<Template>(
        "UiFishVeiw",
        [](GameObject& root) {
            RectTransform::Of(&root)->SetSizeDelta(kPanelSize);

            Image* background = UiBuilder::CreateImage("Background", root.GetTransform(), "ui/hud_panel");
            background->raycastTarget = false;
            RectTransform::Of(background->GetGameObject())->StretchToParent();

            // Top row: the name and weight on the left, "current / max" at its right; the bar below.
            Transform* panel = root.GetTransform();
            Text* des = TopRowText("TextDesFish", panel, "", kNameFontSize, Color::White(),
                                   TextAnchor::MiddleLeft, {kNameSize.x, kNameSize.y}, 0, kPadding);
            // A long name shrinks to fit its box, down to size 26, rather than keeping the full
            // 44.
            des->resizeTextForBestFit = true;
            des->resizeTextMinSize = 26;
            des->resizeTextMaxSize = kNameFontSize;
            const Color gold = Palette::Get("gold_light");
            // The health figures are laid out from the right edge leftwards, each offset passing
            // the widths already used: the max at -34, the separator at -34 - 130 = -164, the
            // current value at -164 - 30 = -194. A change to kHealthSize.x moves the last two
            // along.
            Text* max = TopRowText("TextMaxHealth", panel, "0", kHealthFontSize, gold, TextAnchor::MiddleLeft,
                                   kHealthSize, 1, -kPadding);
            TopRowText("Separator", panel, "/", kHealthFontSize, gold, TextAnchor::MiddleCenter,
                       {30, kHealthSize.y}, 1, -kPadding - kHealthSize.x);
            Text* current =
                TopRowText("TextCurrentHealth", panel, "0", kHealthFontSize, gold, TextAnchor::MiddleRight,
                           kHealthSize, 1, -kPadding - kHealthSize.x - 30);

            Image* frame = UiBuilder::CreateImage("HealthFrame", panel, "ui/bar_frame", kBarSize);
            frame->raycastTarget = false;
            UiBuilder::Place(RectTransform::Of(frame->GetGameObject()), {0.5f, 0}, {0.5f, 0}, {0, 28});
            // The white fill is created first so that the coloured one is drawn over it; swapped,
            // the trail would hide the health.
            Image* white = Fill("FillHealthWhite", frame->GetTransform(), "ui/health_fill_white");
            Image* colour = Fill("FillHealthColor", frame->GetTransform(), "ui/health_fill");

            auto* view = root.AddComponent<UiFishVeiw>();
            view->textDesFish = des;
            view->textCurrentHealth = current;
            view->textMaxHealth = max;
            view->imgFillHealthColor = colour;
            view->imgFillHealthWhite = white;
        },
        Template::Root::Rect);
}
