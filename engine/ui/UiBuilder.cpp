/*
 * Builds common UI objects in code. The Create methods make a game object under the given parent,
 * add and set up its components, and return the main one for the caller to adjust. Images and
 * labels start from CreateRect, and buttons, joysticks and scroll views are put together from
 * those. A size is written as a size delta, so it is the rect's real size only while both anchors
 * are at the same point.
 */
#include "engine/ui/UiBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/l10n/Localize.h"
#include "engine/render/Sprite.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

Canvas* UiBuilder::CreateCanvas(const std::string& name, int sortingOrder, float matchWidthOrHeight,
                                Transform* parent) {
    GameObject* o = GameObject::CreateWith<RectTransform>(name, parent);
    auto* canvas = o->AddComponent<Canvas>();
    canvas->sortingOrder = sortingOrder;
    auto* scaler = o->AddComponent<CanvasScaler>();
    scaler->matchWidthOrHeight = matchWidthOrHeight;
    // Comes last, when the sorting order and the scaler are already in place.
    canvas->UpdateRootTransform();
    return canvas;
}

RectTransform* UiBuilder::CreateRect(const std::string& name, Transform* parent, Vector2 size) {
    GameObject* o = GameObject::CreateWith<RectTransform>(name, parent);
    auto* rt = RectTransform::Of(o);
    rt->SetSizeDelta(size);
    return rt;
}

// Both anchors go to one point, so the rect keeps a fixed size instead of stretching with its
// parent, and position is the offset of its pivot from that point.
void UiBuilder::Place(RectTransform* rect, Vector2 anchor, Vector2 pivot, Vector2 position) {
    rect->SetAnchors(anchor, anchor);
    rect->SetPivot(pivot);
    rect->SetAnchoredPosition(position);
}

Image* UiBuilder::CreateImage(const std::string& name, Transform* parent, const std::string& sprite,
                              Vector2 size) {
    // An empty name skips the lookup and gives an image without a sprite.
    return CreateImage(name, parent, sprite.empty() ? nullptr : Sprites::Get(sprite), size);
}

Image* UiBuilder::CreateImage(const std::string& name, Transform* parent, const Sprite* sprite,
                              Vector2 size) {
    RectTransform* rt = CreateRect(name, parent, size);
    auto* image = rt->GetGameObject()->AddComponent<Image>();
    image->sprite = sprite;
    // Slicing keeps the border of the sprite undistorted when the image is larger than the sprite.
    if (sprite && sprite->HasBorder()) image->type = Image::Type::Sliced;
    // Both sides must be 0 or less for the sprite's own size to be used; {0, 50} is kept as given.
    if (sprite && size.x <= 0 && size.y <= 0) image->SetNativeSize();
    return image;
}

Text* UiBuilder::CreateText(const std::string& name, Transform* parent, const std::string& text, int fontSize,
                            Color color, TextAnchor alignment, Vector2 size) {
    RectTransform* rt = CreateRect(name, parent, size);
    auto* label = rt->GetGameObject()->AddComponent<Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = color;
    label->alignment = alignment;
    return label;
}

Button* UiBuilder::CreateButton(const std::string& name, Transform* parent, const std::string& sprite,
                                const std::string& label, Vector2 size, int fontSize) {
    Image* image = CreateImage(name, parent, sprite, size);
    GameObject* o = image->GetGameObject();
    auto* button = o->AddComponent<Button>();
    // The state colours tint this image and leave the label as it is.
    button->targetGraphic = image;
    if (!label.empty()) {
        // Text turns raycastTarget off in its constructor, so the label does not take presses
        // meant for the image behind it.
        Text* text =
            CreateText("Text", o->GetTransform(), label, fontSize, Color::White(), TextAnchor::MiddleCenter);
        text->fontStyle = FontStyle::Bold;
        // Filling the button lets MiddleCenter centre the label at whatever size the button has.
        RectTransform::Of(text->GetGameObject())->StretchToParent();
    }
    return button;
}

// A diameter of 200 gives a touch area of 300, a background of 200 and a handle of 90. The handle
// is a child of the background, so it moves along with it.
Joystick* UiBuilder::CreateJoystick(const std::string& name, Transform* parent, float diameter,
                                    const std::string& backgroundSprite, const std::string& handleSprite) {
    // The touch area is larger than the stick, so a thumb that slides off still steers.
    Image* area =
        CreateImage(name, parent, static_cast<const Sprite*>(nullptr), {diameter * 1.5f, diameter * 1.5f});
    area->color = Color::Clear();
    GameObject* o = area->GetGameObject();
    Image* bg = CreateImage("Background", o->GetTransform(), backgroundSprite, {diameter, diameter});
    // The visible parts are not raycast targets, so touches land on the clear area, whose object
    // carries the Joystick.
    bg->raycastTarget = false;
    Image* handle = CreateImage("Handle", bg->GetGameObject()->GetTransform(), handleSprite,
                                {diameter * 0.45f, diameter * 0.45f});
    handle->raycastTarget = false;
    auto* stick = o->AddComponent<Joystick>();
    stick->background = RectTransform::Of(bg->GetGameObject());
    stick->handle = RectTransform::Of(handle->GetGameObject());
    return stick;
}

// Nests Content in Viewport in the frame, which carries the ScrollRect; rows belong under the
// returned scroll's content. Content must stay a direct child of Viewport, because ScrollRect adds
// distances measured in the view's space straight to the content's anchored position.
ScrollRect* UiBuilder::CreateScrollView(const std::string& name, Transform* parent, Vector2 size,
                                        float spacing) {
    // A clear image so presses between rows still start a drag.
    Image* frame = CreateImage(name, parent, static_cast<const Sprite*>(nullptr), size);
    frame->color = Color::Clear();
    GameObject* o = frame->GetGameObject();
    RectTransform* viewport = CreateRect("Viewport", o->GetTransform());
    viewport->StretchToParent();
    viewport->GetGameObject()->AddComponent<RectMask2D>();
    RectTransform* content = CreateRect("Content", viewport);
    // Anchored along the viewport's top edge with its pivot there too, so the content is as wide
    // as the view and grows downwards, which keeps the first row in place.
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 0});
    content->SetAnchoredPosition({0, 0});
    auto* layout = content->GetGameObject()->AddComponent<VerticalLayoutGroup>();
    layout->spacing = spacing;
    layout->childControlWidth = true;
    // Rows keep the height they were made with, while their width follows the content.
    layout->childControlHeight = false;
    layout->childForceExpandHeight = false;
    layout->childAlignment = TextAnchor::UpperCenter;
    auto* fitter = content->GetGameObject()->AddComponent<ContentSizeFitter>();
    // Gives the content its height from the rows. Without it the height would stay at the 0 set
    // above, and ScrollRect would find no range to scroll.
    fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    auto* scroll = o->AddComponent<ScrollRect>();
    scroll->viewport = viewport;
    scroll->content = content;
    scroll->horizontal = false;
    scroll->vertical = true;
    return scroll;
}

// text must not be null, and its current string is replaced whenever a translation is delivered.
Localize* UiBuilder::LocalizeText(Text* text, const std::string& term) {
    auto* localize = text->GetGameObject()->AddComponent<Localize>(term);
    // The callback holds a Ref rather than the raw pointer, so it can check that the label still
    // exists before writing to it.
    localize->SetTarget([label = Ref<Text>(text)](const std::string& translation) {
        if (Text* target = label.Get()) target->text = translation;
    });
    return localize;
}

}  // namespace engine
