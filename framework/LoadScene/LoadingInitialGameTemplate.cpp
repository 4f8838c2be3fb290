#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/TextAnchor.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "framework/LoadScene/LoadingInitialGame.h"

namespace {
constexpr int kSortingOrder = 900;  // under the transition canvas
constexpr engine::Color kSkyTop{0.44f, 0.85f, 0.96f, 1};
constexpr engine::Color kTitleColor{1, 1, 1, 1};
constexpr engine::Vector2 kBarSize{720, 56};
}  // namespace

engine::TemplatePtr LoadingInitialGame::CreateTemplate() {
    return std::make_shared<engine::Template>("LoadingInitialGame", [](engine::GameObject& root) {
        auto* loader = root.AddComponent<LoadingInitialGame>();
        // The view is a child, so hiding it leaves the loader and its ad poll running.
        engine::Canvas* canvas =
            engine::UiBuilder::CreateCanvas("LoadingCanvas", kSortingOrder, 0.5f, root.GetTransform());
        engine::Transform* screen = canvas->GetTransform();

        engine::Image* background = engine::UiBuilder::CreateImage("Background", screen, nullptr, {0, 0});
        background->color = kSkyTop;
        engine::RectTransform::Of(background->GetGameObject())->StretchToParent();

        engine::Text* title = engine::UiBuilder::CreateText("Title", screen, "FISHING", 140, kTitleColor,
                                                            engine::TextAnchor::MiddleCenter, {1000, 240});
        title->fontStyle = engine::FontStyle::Bold;
        engine::UiBuilder::Place(engine::RectTransform::Of(title->GetGameObject()), {0.5f, 0.62f},
                                 {0.5f, 0.5f}, {0, 0});

        engine::Image* frame = engine::UiBuilder::CreateImage("BarFrame", screen, "ui/bar_frame", kBarSize);
        engine::UiBuilder::Place(engine::RectTransform::Of(frame->GetGameObject()), {0.5f, 0.2f},
                                 {0.5f, 0.5f}, {0, 0});
        engine::Image* fill = engine::UiBuilder::CreateImage("BarFill", frame->GetTransform(), "ui/bar_fill",
                                                             {kBarSize.x - 12, kBarSize.y - 12});
        fill->type = engine::Image::Type::Filled;
        fill->fillMethod = engine::Image::FillMethod::Horizontal;
        fill->fillOrigin = engine::Image::Left;
        fill->SetFillAmount(0);

        loader->progressBar = fill;
        loader->objRender = canvas->GetGameObject();
    });
}
