#pragma once
// A sprite (or a plain colour without one) drawn in its rect. Simple stretches it (or fits it, keeping its
// aspect, with preserveAspect); Sliced keeps the sprite's border at its native size and stretches the
// middle; Filled shows a fillAmount fraction of it, horizontally, vertically or as a radial sweep.
#include "engine/render/Rect.h"
#include "engine/render/RenderDevice.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Sprite;

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    // Horizontal: Left 0, Right 1. Vertical: Bottom 0, Top 1. Radial360 and Radial180: Bottom 0, Right 1,
    // Top 2, Left 3. Radial90: BottomLeft 0, TopLeft 1, TopRight 2, BottomRight 3.
    enum OriginHorizontal { Left = 0, Right = 1 };
    enum OriginVertical { Bottom = 0, Top = 1 };

    const Sprite* sprite = nullptr;
    Type type = Type::Simple;
    bool preserveAspect = false;
    bool fillCenter = true;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    float pixelsPerUnitMultiplier = 1;

    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount) { fillAmount_ = Clamp01(amount); }
    // Sizes the rect to the sprite's size in drawing pixels.
    void SetNativeSize();

protected:
    void DrawContent(const UiDrawArgs& args, Vector2 offset, const Color* effectColor) override;

private:
    Rect DrawRect() const;
    void DrawSliced(const UiDrawArgs& args, const Rect& r, TextureId texture, Color c);
    void DrawFilled(const UiDrawArgs& args, const Rect& r, TextureId texture, Color c);

    float fillAmount_ = 1;
};

}  // namespace engine
