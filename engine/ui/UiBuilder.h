#pragma once
// Shorthands for building UI from code (scene and template builders). Each creates a child object with a
// RectTransform under `parent` (centred anchors and pivot unless said otherwise) and returns its main
// component; the RectTransform is RectTransform::Of(component->GetGameObject()).
#include <string>

#include "engine/core/Math.h"
#include "engine/render/TextAnchor.h"

namespace engine {

class Button;
class Canvas;
class Image;
class Joystick;
class Localize;
class RectTransform;
class ScrollRect;
class Sprite;
class Text;
class Transform;

class UiBuilder {
public:
    // A screen-space overlay canvas with a CanvasScaler for the 1080 x 1920 reference.
    static Canvas* CreateCanvas(const std::string& name, int sortingOrder = 0,
                                float matchWidthOrHeight = 0.5f, Transform* parent = nullptr);
    static RectTransform* CreateRect(const std::string& name, Transform* parent, Vector2 size = {100, 100});
    // Places a rect: anchor (min = max), pivot and anchored position in one call.
    static void Place(RectTransform* rect, Vector2 anchor, Vector2 pivot, Vector2 position);
    // Zero size: the sprite's native size. A sprite with a border is drawn sliced.
    static Image* CreateImage(const std::string& name, Transform* parent, const std::string& sprite,
                              Vector2 size = {0, 0});
    static Image* CreateImage(const std::string& name, Transform* parent, const Sprite* sprite,
                              Vector2 size = {0, 0});
    static Text* CreateText(const std::string& name, Transform* parent, const std::string& text, int fontSize,
                            Color color = Color::White(), TextAnchor alignment = TextAnchor::MiddleCenter,
                            Vector2 size = {400, 100});
    // An image with a Button and a centred label (the "Text" child) filling it; empty label: none.
    static Button* CreateButton(const std::string& name, Transform* parent, const std::string& sprite,
                                const std::string& label, Vector2 size, int fontSize = 48);
    // A stick: this object is the touch area (a clear image), "Background" and "Handle" children show it.
    static Joystick* CreateJoystick(const std::string& name, Transform* parent, float diameter,
                                    const std::string& backgroundSprite, const std::string& handleSprite);
    // A vertical scroll view: "Viewport" (clipping) holds "Content" (top-anchored, height fitted to a
    // vertical layout of its children).
    static ScrollRect* CreateScrollView(const std::string& name, Transform* parent, Vector2 size,
                                        float spacing = 0);
    // A Localize on the text's object writing the translation of `term` into the text (an empty term:
    // none until one is set).
    static Localize* LocalizeText(Text* text, const std::string& term = "");
};

}  // namespace engine
