#pragma once
// Base of everything a canvas draws and the pointer can hit. Its colour is multiplied by a tint that
// Selectables cross-fade (so a button's press shade never fights game code that sets the colour), by the
// alpha of enclosing CanvasGroups, and by the material's grey-scale amount.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Affine2D.h"
#include "engine/render/Material.h"

namespace engine {

class Canvas;
class RectTransform;
class RenderContext;

struct UiDrawArgs {
    RenderContext& context;
    Affine2D toDevice;              // the graphic's local space -> device pixels
    float alpha = 1;                // from CanvasGroups
    float devicePixelsPerUnit = 1;  // device pixels per unit of the root canvas (text resolution)
};

class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;
    Material material;

    RectTransform* GetRectTransform() const;
    Canvas* GetCanvas() const;

    // Fades the tint to `target` over `duration` seconds of real time (0: at once).
    void CrossFadeColor(Color target, float duration);
    Color TintColor() const;

    // Draws shadow effects on this object, then the graphic itself.
    void Draw(const UiDrawArgs& args);
    // True when a local point (inside the rect) should count as a hit.
    virtual bool IsRaycastLocationValid(Vector2 /*local*/) const { return true; }

protected:
    // Draws the content shifted by `offset` local units; with `effectColor`, in that colour instead.
    virtual void DrawContent(const UiDrawArgs& args, Vector2 offset, const Color* effectColor) = 0;
    // The colour to draw with: colour x tint x group alpha.
    Color FinalColor(const UiDrawArgs& args, const Color* effectColor) const;

private:
    Color tintFrom_ = Color::White();
    Color tintTo_ = Color::White();
    double fadeStart_ = 0;
    float fadeDuration_ = 0;
};

}  // namespace engine
