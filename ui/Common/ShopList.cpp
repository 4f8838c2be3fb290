/*
 * Builds a shop's list in steps that share one ShopListParts. BuildShopList nests a masked
 * viewport in a clear frame and a content rect in the viewport, AddShopScroll then wires the
 * scroll on the frame to those two rects, and BuildShopCell turns a given root into a cell. Column
 * and Row only differ in the content edge they pin, which has to agree with the axis later passed
 * to AddShopScroll.
 */
#include "ui/Common/ShopList.h"

#include <utility>
#include "engine/core/GameObject.h"

#include "engine/render/Sprites.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiBuilder.h"

// Anchors from {0, 1} to {1, 1} stretch the content across the viewport's width, and the pivot at
// its top middle keeps the top edge still when the height grows.
ShopListLook ShopListLook::Column(std::string name, engine::Vector2 size, float bottom) {
    return {.name = std::move(name),
            .size = size,
            .bottom = bottom,
            .contentAnchorMin = {0, 1},
            .contentAnchorMax = {1, 1},
            .contentPivot = {0.5f, 1}};
}

// The column's rule turned sideways: the content spans the viewport's height and its left edge
// stays still when the width grows.
ShopListLook ShopListLook::Row(std::string name, engine::Vector2 size, float bottom) {
    return {.name = std::move(name),
            .size = size,
            .bottom = bottom,
            .contentAnchorMin = {0, 0},
            .contentAnchorMax = {0, 1},
            .contentPivot = {0, 0.5f}};
}

ShopListParts BuildShopList(engine::Transform* panel, const ShopListLook& look) {
    using namespace engine;
    ShopListParts parts;
    Image* frame = UiBuilder::CreateImage(look.name, panel, static_cast<const Sprite*>(nullptr), look.size);
    frame->color = Color::Clear();
    UiBuilder::Place(RectTransform::Of(frame->GetGameObject()), {0.5f, 0}, {0.5f, 0}, {0, look.bottom});
    parts.list = frame->GetGameObject();

    parts.viewport = UiBuilder::CreateRect("Viewport", parts.list->GetTransform());
    parts.viewport->StretchToParent();
    parts.viewport->GetGameObject()->AddComponent<RectMask2D>();
    parts.content = UiBuilder::CreateRect("Content", parts.viewport);
    parts.content->SetAnchors(look.contentAnchorMin, look.contentAnchorMax);
    parts.content->SetPivot(look.contentPivot);
    // A zero size delta leaves just the span of the anchors: a column starts as wide as the
    // viewport with no height, a row as tall with no width, until its layout sizes it.
    parts.content->SetSizeDelta({0, 0});
    parts.content->SetAnchoredPosition({0, 0});
    return parts;
}

engine::ScrollRect* AddShopScroll(const ShopListParts& parts, bool horizontal) {
    auto* scroll = parts.list->AddComponent<engine::ScrollRect>();
    scroll->viewport = parts.viewport;
    scroll->content = parts.content;
    scroll->horizontal = horizontal;
    // Exactly one axis scrolls: pass true for a Row look and false for a Column one.
    scroll->vertical = !horizontal;
    return scroll;
}

engine::Image* BuildShopCell(engine::GameObject& root, engine::Vector2 size, const std::string& sprite) {
    using namespace engine;
    RectTransform::Of(&root)->SetSizeDelta(size);
    auto* layout = root.AddComponent<LayoutElement>();
    layout->preferredWidth = size.x;
    layout->preferredHeight = size.y;
    Image* face = root.AddComponent<Image>();
    face->sprite = Sprites::Get(sprite);
    face->type = Image::Type::Sliced;
    return face;
}
