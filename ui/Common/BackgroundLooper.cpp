/*
 * Start drops empty references, optionally scales the strips to the canvas height, measures the
 * first strip and lays the row out from 0. Update then shifts the whole row each frame and, when
 * an end strip crosses the limit, moves it to the other end both on screen and in the list. Both
 * directions rely on the list's front and back being the row's two ends, so position and list
 * order change together.
 */
#include "ui/Common/BackgroundLooper.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"

float BackgroundLooper::AxisOf(engine::RectTransform& strip) {
    const engine::Vector2 p = strip.AnchoredPosition();
    return scrollHorizontal ? p.x : p.y;
}

void BackgroundLooper::SetAxis(engine::RectTransform& strip, float value) {
    engine::Vector2 p = strip.AnchoredPosition();
    (scrollHorizontal ? p.x : p.y) = value;
    strip.SetAnchoredPosition(p);
}

void BackgroundLooper::Start() {
    std::erase_if(backgrounds, [](const engine::Ref<engine::RectTransform>& strip) { return !strip; });
    if (backgrounds.empty()) {
        engine::Log::Error("BackgroundLooper: no background strips on '" + GetName() + "'");
        return;
    }

    if (engine::Canvas* canvas = GetComponentInParent<engine::Canvas>())
        canvasRect = engine::RectTransform::Of(canvas->GetGameObject());

    if (fitToScreenHeight) {
        engine::RectTransform* canvasTransform = canvasRect.Get();
        if (!canvasTransform) {
            engine::Log::Error("BackgroundLooper: '" + GetName() +
                               "' is not under a canvas; strips not fitted");
        } else {
            const float canvasHeight = canvasTransform->GetRect().height;
            for (auto& strip : backgrounds) {
                const float stripHeight = strip->GetRect().height;
                if (stripHeight <= 0) continue;
                // The same factor goes on both axes to keep the picture's proportions: a 960-high
                // strip on a 1920-high canvas gets scale 2.
                const float scale = canvasHeight / stripHeight;
                strip->SetLocalScale({scale, scale, 1});
            }
        }
    }

    // Along a vertical row the step is the strip's height: its width would leave gaps or overlaps.
    engine::RectTransform& first = *backgrounds.front();
    // Measured after the fitting above, because the rect's size leaves the local scale out: 540
    // wide at scale 2 gives a step of 1080. The first strip's length serves for the whole row.
    bgWidth = scrollHorizontal ? first.GetRect().width * first.LocalScale().x
                               : first.GetRect().height * first.LocalScale().y;
    if (bgWidth <= 0) {
        engine::Log::Error("BackgroundLooper: the first strip of '" + GetName() + "' has no length");
        return;
    }
    for (size_t i = 0; i < backgrounds.size(); ++i) SetAxis(*backgrounds[i], static_cast<float>(i) * bgWidth);
}

void BackgroundLooper::Update() {
    // Stays 0 when Start gave up early, so a row that was never laid out doesn't move.
    if (bgWidth <= 0) return;
    std::erase_if(backgrounds, [](const engine::Ref<engine::RectTransform>& strip) { return !strip; });
    if (backgrounds.empty()) return;

    const float step = speed * engine::Time::DeltaTime();
    const float delta = scrollToLeft ? -step : step;
    for (auto& strip : backgrounds) SetAxis(*strip, AxisOf(*strip) + delta);

    if (scrollToLeft) {
        // The first strip has gone past the back end: it joins the row behind the last one.
        engine::RectTransform& first = *backgrounds.front();
        if (AxisOf(first) <= -bgWidth) {
            // Placed from the last strip rather than at a fixed spot, so the overshoot is kept and
            // no seam opens: with length 1000 and three strips, a first strip at -1005 goes to
            // 1995, behind the last at 995.
            SetAxis(first, AxisOf(*backgrounds.back()) + bgWidth);
            std::rotate(backgrounds.begin(), backgrounds.begin() + 1, backgrounds.end());
        }
    } else {
        // Moving the other way, the row's low end would open a gap once the first strip passes 0: the last
        // strip comes round in front of it.
        engine::RectTransform& first = *backgrounds.front();
        if (AxisOf(first) > 0) {
            SetAxis(*backgrounds.back(), AxisOf(first) - bgWidth);
            // Rotating through reverse iterators brings the last element to the front: with length
            // 1000 and the first strip at 5, the strip just put at -995 becomes the new first.
            std::rotate(backgrounds.rbegin(), backgrounds.rbegin() + 1, backgrounds.rend());
        }
    }
}
