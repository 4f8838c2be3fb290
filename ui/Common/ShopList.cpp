#include "ui/Common/ShopList.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiBuilder.h"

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
    parts.content->SetSizeDelta({0, 0});
    parts.content->SetAnchoredPosition({0, 0});
    return parts;
}

engine::ScrollRect* AddShopScroll(const ShopListParts& parts, bool horizontal) {
    auto* scroll = parts.list->AddComponent<engine::ScrollRect>();
    scroll->viewport = parts.viewport;
    scroll->content = parts.content;
    scroll->horizontal = horizontal;
    scroll->vertical = !horizontal;
    return scroll;
}
