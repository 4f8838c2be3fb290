/*
 * Holds the objects of a scene in objects_, which owns them, and the order of the top-level ones
 * in roots_, which only points at them. Objects change scenes by passing their unique_ptr from
 * ReleaseObject to AdoptObject.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

Scene::~Scene() {
    // Children before parents, so no object outlives the transform it points at within this loop.
    roots_.clear();
    while (!objects_.empty()) objects_.pop_back();
}

GameObject* Scene::FindObject(const std::string& name) const {
    for (auto& o : objects_)
        if (!o->IsDestroying() && o->GetName() == name) return o.get();
    return nullptr;
}

void Scene::AdoptObject(std::unique_ptr<GameObject> object) {
    object->scene_ = this;
    objects_.push_back(std::move(object));
}

std::unique_ptr<GameObject> Scene::ReleaseObject(GameObject* object) {
    auto it = std::find_if(objects_.begin(), objects_.end(), [&](auto& o) { return o.get() == object; });
    if (it == objects_.end()) return nullptr;
    auto owned = std::move(*it);
    objects_.erase(it);
    // The root entry goes together with the ownership, so roots_ keeps no pointer to an object
    // that has left.
    std::erase(roots_, object);
    return owned;
}

void Scene::AddRoot(GameObject* object) {
    if (std::find(roots_.begin(), roots_.end(), object) == roots_.end()) roots_.push_back(object);
}

void Scene::RemoveRoot(GameObject* object) {
    std::erase(roots_, object);
}

void Scene::SetRootIndex(GameObject* object, int index) {
    std::erase(roots_, object);
    // Clamped after the removal, so the index counts positions among the other roots. With roots
    // A, B, C, moving A to index 5 leaves B, C, clamps to 2 and gives B, C, A.
    index = std::clamp(index, 0, static_cast<int>(roots_.size()));
    roots_.insert(roots_.begin() + index, object);
}

void Scene::MoveSubtreeTo(GameObject* root, Scene* target, bool asRoot) {
    if (target == this) return;
    std::vector<GameObject*> subtree;
    // Collected before the detach and the moves, so the loop works on a fixed list. An object this
    // scene does not own comes back null from ReleaseObject and is skipped.
    root->CollectSubtree(subtree);
    if (asRoot) root->GetTransform()->DetachFromParent();
    for (GameObject* o : subtree) {
        auto owned = ReleaseObject(o);
        if (owned) target->AdoptObject(std::move(owned));
    }
    if (asRoot) target->AddRoot(root);
}

}  // namespace engine
