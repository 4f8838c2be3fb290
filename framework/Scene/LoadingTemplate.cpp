/*
 * Builds the spinner as a ring of equal dots placed on a circle and adds to the root the component
 * that turns them together. The dots are children of the root, so turning the root carries the
 * whole ring.
 */
#include <cmath>
#include <memory>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "framework/Scene/Loading.h"

namespace Pendix::Framework {

namespace {
constexpr int kDots = 8;
// To the dots' centres: 48 plus half a dot (11) reaches 59, inside the ring's half size of 64.
constexpr float kRadius = 48;
constexpr float kDotSize = 22;
}  // namespace

engine::TemplatePtr Loading::CreateTemplate() {
    return std::make_shared<engine::Template>(
        "Loading",
        [](engine::GameObject& root) {
            // The root turns; its dots fade round the ring so the turn shows.
            engine::RectTransform* ring =
                engine::UiBuilder::CreateRect("Ring", root.GetTransform(), {128, 128});
            for (int i = 0; i < kDots; ++i) {
                const float angle =
                    2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(kDots);
                engine::Image* dot =
                    engine::UiBuilder::CreateImage("Dot", ring, "ui/spinner_dot", {kDotSize, kDotSize});
                dot->raycastTarget = false;
                // Alpha drops by 0.1 a dot, from 1.0 at dot 0 to 0.3 at dot 7. The index runs
                // anticlockwise and the root turns clockwise, so the brightest dot leads and the
                // fainter ones trail it.
                dot->color.a = 1.0f - 0.8f * static_cast<float>(i) / static_cast<float>(kDots);
                engine::RectTransform::Of(dot->GetGameObject())
                    ->SetAnchoredPosition({kRadius * std::cos(angle), kRadius * std::sin(angle)});
            }
            root.AddComponent<Loading>();
        },
        engine::Template::Root::Rect);
}

}  // namespace Pendix::Framework
