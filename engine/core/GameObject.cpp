/*
 * Builds scene objects, attaches components and spreads activation changes down the hierarchy.
 * CreateImpl gives the object to its scene, links it to a parent or the scene's roots, then
 * registers and wakes the Transform; Attach does the same for later components. SetActive calls
 * PropagateActivation only when the effective state changes. Destroy only queues work with the
 * World, so pointers stay usable until that queue is processed.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(std::string name, std::unique_ptr<Transform> transform, Transform*)
    : name_(std::move(name)) {
    transform_ = transform.get();
    transform_->gameObject_ = this;
    // The Transform becomes the first component, and transform_ is a plain pointer to it that
    // lives as long as the list entry.
    components_.push_back(std::move(transform));
}

GameObject::~GameObject() {
    // Cancelled while the components still exist, before teardown begins.
    destroyToken_.Cancel();
    // Components go in reverse order so the Transform is the last to leave.
    while (!components_.empty()) components_.pop_back();
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    return CreateImpl(std::move(name), std::make_unique<Transform>(), parent);
}

GameObject* GameObject::CreateImpl(std::string name, std::unique_ptr<Transform> transform,
                                   Transform* parent) {
    World& world = World::Current();
    Scene* scene = parent ? parent->GetGameObject()->GetScene() : world.Scenes().TargetScene();
    auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name), std::move(transform), parent));
    GameObject* object = owned.get();
    // The scene owns the object from here on; only the raw pointer is used afterwards.
    scene->AdoptObject(std::move(owned));
    if (parent) {
        // Both directions are linked before the hooks run, so they already see the object in its
        // place in the hierarchy.
        object->transform_->parent_ = parent;
        parent->children_.push_back(object->transform_);
    } else {
        scene->AddRoot(object);
    }
    world.RegisterComponent(object->transform_);
    object->transform_->RunAwake();
    object->transform_->RunEnable();
    return object;
}

Component* GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    // Set before registration and the hooks, because Awake may already ask for sibling components.
    raw->gameObject_ = this;
    components_.push_back(std::move(component));
    World::Current().RegisterComponent(raw);
    // On an inactive object the hooks wait until PropagateActivation reaches the component.
    if (!destroying_ && ActiveInHierarchy()) {
        raw->RunAwake();
        raw->RunEnable();
    }
    return raw;
}

bool GameObject::ActiveInHierarchy() const {
    // A single inactive ancestor is enough to make the object inactive.
    for (const GameObject* o = this; o; o = detail::ParentObject(o))
        if (!o->activeSelf_) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    // The effective state is compared, not just the flag. Under an inactive parent, switching from
    // false to true reads inactive both times, so no hook runs.
    bool wasActive = ActiveInHierarchy();
    activeSelf_ = active;
    bool nowActive = ActiveInHierarchy();
    if (wasActive != nowActive) PropagateActivation(nowActive);
}

void GameObject::PropagateActivation(bool nowActive) {
    if (destroying_) return;
    // Hooks may add components or children: walk a snapshot of ids and re-check each one.
    std::vector<ObjectId> ids;
    for (auto& c : components_) ids.push_back(c->GetId());
    for (ObjectId id : ids) {
        auto* c = static_cast<Component*>(Object::Resolve(id));
        // An earlier hook may have destroyed this component or switched the object again; in the
        // latter case the remaining components are skipped.
        if (!c || c->destroying_ || ActiveInHierarchy() != nowActive) continue;
        if (nowActive) {
            c->RunAwake();
            // A disabled component still gets its Awake here, but no OnEnable.
            if (c->enabled_) c->RunEnable();
        } else {
            c->RunDisable();
        }
    }
    // Collected after the component hooks, so children added by them are included.
    std::vector<ObjectId> children;
    for (Transform* child : transform_->children_) children.push_back(child->GetGameObject()->GetId());
    for (ObjectId id : children) {
        auto* child = static_cast<GameObject*>(Object::Resolve(id));
        // A child switched off itself was inactive before and stays so, hence its whole branch is
        // skipped.
        if (child && child->activeSelf_) child->PropagateActivation(nowActive);
    }
}

void GameObject::CollectSubtree(std::vector<GameObject*>& out) {
    // Parents come before their children in the result.
    out.push_back(this);
    for (Transform* child : transform_->children_) child->GetGameObject()->CollectSubtree(out);
}

GameObject* GameObject::Find(const std::string& name) {
    World* world = World::TryCurrent();
    if (!world) return nullptr;
    for (Scene* scene : world->Scenes().LoadedScenes()) {
        if (GameObject* found = scene->FindObject(name)) return found;
    }
    return nullptr;
}

void Destroy(GameObject* object) {
    if (!object || object->IsDestroying()) return;
    World::Current().QueueDestroy(object);
}

void Destroy(Component* component) {
    if (!component || component->IsDestroying()) return;
    // transform_ and the hierarchy links depend on the Transform, so it can only go together with
    // its object.
    if (auto* transform = dynamic_cast<Transform*>(component)) {
        Log::Error("Destroying a Transform is not allowed; destroy its GameObject instead");
        (void)transform;
        return;
    }
    World::Current().QueueDestroy(component);
}

void DontDestroyOnLoad(GameObject* object) {
    if (!object || object->IsDestroying()) return;
    World& world = World::Current();
    Transform* root = object->GetTransform()->Root();
    GameObject* rootObject = root->GetGameObject();
    if (rootObject != object) Log::Warning("DontDestroyOnLoad only works for root objects; keeping its root");
    Scene* kept = world.Scenes().KeptScene();
    // An object already in the kept scene stays put, so repeated calls do no harm.
    if (rootObject->GetScene() != kept) rootObject->GetScene()->MoveSubtreeTo(rootObject, kept, true);
}

}  // namespace engine
