#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/Transform.h"
#include "engine/render/SortingLayers.h"

namespace engine {

namespace {
ObjectRegistry<Renderer>& Registry() {
    static ObjectRegistry<Renderer> registry;
    return registry;
}
}  // namespace

void Renderer::OnEnable() {
    Registry().Add(*this);
}

void Renderer::OnDisable() {
    Registry().Remove(*this);
}

std::vector<Renderer*> Renderer::Sorted() {
    struct Item {
        int layer;
        int order;
        float z;
        int sequence;
        Renderer* renderer;
    };
    Registry().DropDead();
    std::vector<Item> items;
    items.reserve(Registry().Size());
    for (Renderer* r : Registry().Objects()) {
        if (!r->IsActiveAndEnabled()) continue;
        items.push_back({SortingLayers::IndexOf(r->sortingLayerName), r->sortingOrder,
                         r->GetTransform()->Position().z, r->GetInstanceID(), r});
    }
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        if (a.z != b.z) return a.z > b.z;
        return a.sequence < b.sequence;
    });
    std::vector<Renderer*> out;
    out.reserve(items.size());
    for (auto& i : items) out.push_back(i.renderer);
    return out;
}

}  // namespace engine
