/*
 * Keeps enabled renderers in a global registry and lists them in draw order. OnEnable and
 * OnDisable keep the registry in step, and Sorted drops dead entries, skips inactive ones and
 * copies the sort keys before sorting, so the comparison looks up no names or transforms.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/Transform.h"
#include "engine/render/SortingLayers.h"

namespace engine {

void Renderer::OnEnable() {
    ObjectRegistry<Renderer>::Global().Add(*this);
}

void Renderer::OnDisable() {
    ObjectRegistry<Renderer>::Global().Remove(*this);
}

std::vector<Renderer*> Renderer::Sorted() {
    struct Item {
        int layer;
        int order;
        float z;
        int sequence;
        Renderer* renderer;
    };
    ObjectRegistry<Renderer>::Global().DropDead();
    std::vector<Item> items;
    items.reserve(ObjectRegistry<Renderer>::Global().Size());
    for (Renderer* r : ObjectRegistry<Renderer>::Global().Objects()) {
        if (!r->IsActiveAndEnabled()) continue;
        items.push_back({SortingLayers::IndexOf(r->sortingLayerName), r->sortingOrder,
                         r->GetTransform()->Position().z, r->GetInstanceID(), r});
    }
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        if (a.z != b.z) return a.z > b.z;
        // std::sort does not keep equal items in place; the instance ID settles ties, so the order
        // of overlapping renderers stays the same from frame to frame.
        return a.sequence < b.sequence;
    });
    std::vector<Renderer*> out;
    out.reserve(items.size());
    for (auto& i : items) out.push_back(i.renderer);
    return out;
}

}  // namespace engine
