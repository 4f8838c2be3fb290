#pragma once
// Text in the world (damage numbers, labels over objects). A font pixel is characterSize / 10 world
// units, so fontSize 32 at characterSize 0.1 is about 0.32 units tall. The text is rasterised at the
// resolution it is seen at.
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextAnchor.h"
#include "engine/render/TextRasterizer.h"

namespace engine {

class TextMesh : public Renderer {
public:
    std::string text;
    int fontSize = 32;
    float characterSize = 0.1f;
    TextAnchor anchor = TextAnchor::MiddleCenter;
    HorizontalAlign alignment = HorizontalAlign::Center;
    FontStyle fontStyle = FontStyle::Normal;
    float lineSpacing = 1;
    Color color = Color::White();

    void Draw(RenderContext& context, const Affine2D& worldToDevice) override;
};

}  // namespace engine
