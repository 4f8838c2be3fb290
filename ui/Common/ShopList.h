#pragma once
// The scroll list of a shop: a clear frame (so presses between cells still start a drag) at the foot of
// the panel, a masked viewport and a content rect that the caller lays out, and the scroll over them.
#include <string>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class ScrollRect;
class Transform;
}  // namespace engine

struct ShopListLook {
    std::string name;
    engine::Vector2 size{};
    float bottom = 0;  // from the panel's foot
    // The content's anchors and pivot: a column grows down from the top, a row right from the left.
    engine::Vector2 contentAnchorMin{};
    engine::Vector2 contentAnchorMax{};
    engine::Vector2 contentPivot{};

    // A column of cells that grows down from the top, and a row that grows right from the left.
    static ShopListLook Column(std::string name, engine::Vector2 size, float bottom);
    static ShopListLook Row(std::string name, engine::Vector2 size, float bottom);
};

struct ShopListParts {
    engine::GameObject* list = nullptr;
    engine::RectTransform* viewport = nullptr;
    engine::RectTransform* content = nullptr;
};

// The frame, viewport and content; the content's layout comes next, then AddShopScroll.
ShopListParts BuildShopList(engine::Transform* panel, const ShopListLook& look);

// The scroll over the list, along one axis.
engine::ScrollRect* AddShopScroll(const ShopListParts& parts, bool horizontal);

// A cell of the list on `root`: sized `size` for the list's layout, with a sliced `sprite` as its face.
engine::Image* BuildShopCell(engine::GameObject& root, engine::Vector2 size, const std::string& sprite);
