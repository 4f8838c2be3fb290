#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/Palette.h"
#include "engine/render/TextAnchor.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "framework/LoadScene/LoadingInitialGame.h"

namespace {
constexpr int kSortingOrder = 900;  // under the transition canvas
constexpr engine::Vector2 kArtSize{1080, 1920};
constexpr engine::Vector2 kLogoSize{940, 520};
constexpr float kLogoHeight = 0.69f;            // of the screen, up from the bottom: in the sky
constexpr engine::Vector2 kNameOffset{0, -76};  // the name sits on the logo's board
constexpr int kNameFontSize = 150;
constexpr const char* kGameName = "FISHING";
constexpr engine::Vector2 kBarSize{760, 60};
constexpr float kBarHeight = 0.12f;  // on the sand

engine::Image* CreateFill(const char* name, engine::Transform* parent, const char* color) {
    engine::Image* fill =
        engine::UiBuilder::CreateImage(name, parent, static_cast<const engine::Sprite*>(nullptr));
    fill->color = engine::Palette::Get(color);
    fill->raycastTarget = false;
    return fill;
}
}  // namespace

// The title screen: the lobby's beach, the game's name on its sign and the bar on the sand.
engine::TemplatePtr LoadingInitialGame::CreateTemplate() {
    return std::make_shared<engine::Template>("LoadingInitialGame", [](engine::GameObject& root) {
        using namespace engine;
        auto* loader = root.AddComponent<LoadingInitialGame>();
        // The view is a child, so hiding it leaves the loader and its ad poll running.
        Canvas* canvas = UiBuilder::CreateCanvas("LoadingCanvas", kSortingOrder, 0.5f, root.GetTransform());
        Transform* screen = canvas->GetTransform();

        // Screens taller than the art see sky above it and sand below it.
        RectTransform::Of(CreateFill("Sky", screen, "blue")->GetGameObject())->StretchToParent();
        RectTransform* sand = RectTransform::Of(CreateFill("Sand", screen, "sand")->GetGameObject());
        sand->SetAnchors({0, 0}, {1, 0.5f});
        sand->SetPivot({0.5f, 0});
        sand->SetSizeDelta({0, 0});
        sand->SetAnchoredPosition({0, 0});
        Image* beach = UiBuilder::CreateImage("Background", screen, "world/lobby_background", kArtSize);
        beach->raycastTarget = false;

        Image* logo = UiBuilder::CreateImage("Logo", screen, "ui/loading_logo", kLogoSize);
        logo->raycastTarget = false;
        UiBuilder::Place(RectTransform::Of(logo->GetGameObject()), {0.5f, kLogoHeight}, {0.5f, 0.5f}, {0, 0});
        Text* title = UiBuilder::CreateText("Title", logo->GetTransform(), kGameName, kNameFontSize,
                                            Palette::Get("gold_light"), TextAnchor::MiddleCenter, {860, 240});
        title->fontStyle = FontStyle::Bold;
        UiBuilder::Place(RectTransform::Of(title->GetGameObject()), {0.5f, 0.5f}, {0.5f, 0.5f}, kNameOffset);
        auto* rim = title->GetGameObject()->AddComponent<Outline>();
        rim->effectColor = Palette::Get("wood_edge");
        rim->effectDistance = {6, -6};

        Image* frame = UiBuilder::CreateImage("BarFrame", screen, "ui/bar_frame", kBarSize);
        UiBuilder::Place(RectTransform::Of(frame->GetGameObject()), {0.5f, kBarHeight}, {0.5f, 0.5f}, {0, 0});
        // Art of the fill's own size: the filled image stretches its sprite and would blunt the round cap.
        Image* fill = UiBuilder::CreateImage("BarFill", frame->GetTransform(), "ui/loading_bar_fill",
                                             {kBarSize.x - 12, kBarSize.y - 12});
        fill->type = Image::Type::Filled;
        fill->fillMethod = Image::FillMethod::Horizontal;
        fill->fillOrigin = Image::Left;
        fill->SetFillAmount(0);

        loader->progressBar = fill;
        loader->objRender = canvas->GetGameObject();
    });
}
