/*
 * Sets up a small stage for popups, with a headless display, an optional camera and backdrop, and
 * a popup canvas on top, then pictures it and checks its texts. The constructor builds the stage
 * and the caller hangs popups under PopupRoot. ExpectTextsUncut and ExpectTextsWhole read the
 * lines cached by text layout and pass over texts that have none yet, so they need a drawn frame
 * first.
 */
#include "support/LookCamera.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/GameObject.h"
#include "engine/l10n/Localization.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/SortingLayers.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

namespace testing_support {

namespace {
// Must stay above the backdrop canvas, which is made with order 0, or the beach would cover the
// popups.
constexpr int kPopupSortingOrder = 500;  // the popup service's canvas
}  // namespace

LookCamera::LookCamera(engine::World& world, bool backdrop, int width, int height)
    : LookCamera(world, Options{.backdrop = backdrop, .width = width, .height = height}) {}

LookCamera::LookCamera(engine::World& world, const Options& options) {
    display_ =
        engine::Display::Create(world, {.headless = true, .width = options.width, .height = options.height});
    EXPECT_FALSE(display_->IsNull());
    if (options.clearColour) {
        // The scenes' main camera, as the HUD and the coin effects find it.
        engine::GameObject* camera = engine::GameObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->GetTransform()->SetPosition({0, 0, -10});
        camera->AddComponent<engine::Camera>()->backgroundColor = *options.clearColour;
    }
    if (options.backdrop) {
        engine::Canvas* lobby = engine::UiBuilder::CreateCanvas("Backdrop", 0);
        engine::Image* beach =
            engine::UiBuilder::CreateImage("Beach", lobby->GetTransform(), "world/lobby_background");
        engine::RectTransform::Of(beach->GetGameObject())->StretchToParent();
    }
    canvas_ = engine::UiBuilder::CreateCanvas("PopupCanvas", kPopupSortingOrder);
    root_ = engine::UiBuilder::CreateRect("PopupRoot", canvas_->GetTransform());
    root_->StretchToParent();
}

LookCamera::~LookCamera() {
    // Only the display is released here. The canvases and the camera object are left in the world,
    // and `canvas_` and `root_` merely point to them.
    display_.reset();
    engine::SortingLayers::Reset();
}

engine::Transform* LookCamera::PopupRoot() const {
    return root_;
}

void SaveToLookDir(engine::Display& display, const std::string& name) {
    engine::PixelBuffer frame;
    // Read before the folder is looked up, so a display that cannot give a frame fails the test
    // even when no pictures are wanted.
    ASSERT_TRUE(display.ReadPixels(frame));
    const char* dir = std::getenv("FISHING_LOOK_DIR");
    if (!dir || !*dir) return;
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(frame.SavePng((std::filesystem::path(dir) / (name + ".png")).string()));
}

void LookCamera::Shoot(const std::string& name) {
    SaveToLookDir(*display_, name);
}

void LookCamera::ExpectTextsFit(const engine::GameObject* root) {
    for (engine::Text* text : root->GetComponentsInChildren<engine::Text>()) {
        if (!text->GetGameObject()->ActiveInHierarchy() || text->text.empty()) continue;
        const engine::Vector2 size = engine::RectTransform::Of(text->GetGameObject())->Size();
        // Half a unit is allowed for rounding: in a rect 40 high, a text needing 40.5 passes and
        // one needing 41 fails.
        EXPECT_LE(text->PreferredHeight(), size.y + 0.5f)
            << text->GetGameObject()->GetName() << " \"" << text->text << "\" is cut";
        EXPECT_EQ(text->text.find("{["), std::string::npos) << text->text;
        // A text that is itself a term's key was never replaced by its translation.
        EXPECT_FALSE(engine::Localization::HasTerm(text->text)) << "a bare term: " << text->text;
    }
}

namespace {
bool Drawn(const engine::Text& text) {
    return text.CachedFontSize() != 0 && !text.text.empty();
}
}  // namespace

int LookCamera::ExpectTextsUncut(const engine::GameObject* root, const std::string& shot) {
    // Wrapping may drop the space or newline at a break, so both sides are compared without them:
    // "Big fish" laid out as "Big" and "fish" gives "Bigfish" twice, while a cut "Big" differs.
    auto withoutSpaces = [](const std::string& text) {
        std::string out;
        for (char c : text)
            if (c != ' ' && c != '\n') out += c;
        return out;
    };
    int drawn = 0;
    for (engine::Text* text : root->GetComponentsInChildren<engine::Text>()) {
        if (!Drawn(*text)) continue;
        ++drawn;
        std::string lines;
        for (const std::string& line : text->CachedLines()) lines += line;
        EXPECT_EQ(withoutSpaces(lines), withoutSpaces(text->text)) << shot << ": " << text->GetName();
    }
    // The count lets a caller notice that nothing was drawn, in which case the checks above pass
    // without testing a thing.
    return drawn;
}

int LookCamera::ExpectTextsWhole(const engine::GameObject* root, const std::string& shot,
                                 const std::set<std::string>& mayWrap) {
    const int drawn = ExpectTextsUncut(root, shot);
    for (engine::Text* text : root->GetComponentsInChildren<engine::Text>()) {
        // `mayWrap` holds object names, not text contents, and lifts only the one-line rule; those
        // texts have already been checked for missing characters.
        if (Drawn(*text) && !mayWrap.contains(text->GetName())) {
            EXPECT_EQ(text->CachedLines().size(), 1u) << shot << ": " << text->text;
        }
    }
    return drawn;
}

}  // namespace testing_support
