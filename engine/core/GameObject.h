#pragma once
// A named node of a scene: owns its components (the Transform first) and is owned by its Scene.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/task/CancelToken.h"

namespace engine {

class Component;
class Transform;
class Scene;

class GameObject : public Object {
public:
    // Creates an active object with a plain Transform, in the scene being built, else the active scene,
    // or under `parent` (and in its scene) when one is given.
    static GameObject* Create(std::string name, Transform* parent = nullptr);
    // Same, with a Transform subclass (RectTransform for UI).
    template <typename TTransform>
    static GameObject* CreateWith(std::string name, Transform* parent = nullptr);

    ~GameObject() override;

    const std::string& GetName() const override { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& GetTag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    int GetLayer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    Transform* GetTransform() const { return transform_; }
    Scene* GetScene() const { return scene_; }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);
    bool IsDestroying() const { return destroying_; }

    template <typename T, typename... Args>
    T* AddComponent(Args&&... args);
    template <typename T>
    T* GetComponent() const;
    template <typename T>
    std::vector<T*> GetComponents() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // A token cancelled when this object is destroyed (for tasks tied to the object).
    const CancelToken& DestroyToken() const { return destroyToken_; }

    // Finds a live object by name in the loaded scenes (the first match in scene and creation order).
    static GameObject* Find(const std::string& name);

private:
    friend class Scene;
    friend class SceneManager;
    friend class World;
    friend class Transform;

    GameObject(std::string name, std::unique_ptr<Transform> transform, Transform* parent);
    static GameObject* CreateImpl(std::string name, std::unique_ptr<Transform> transform, Transform* parent);
    Component* Attach(std::unique_ptr<Component> component);
    // Runs OnEnable/OnDisable (and a first Awake) over this subtree after an activation change.
    void PropagateActivation(bool nowActive);
    void CollectSubtree(std::vector<GameObject*>& out);

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool destroying_ = false;
    Scene* scene_ = nullptr;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    CancelToken destroyToken_;
};

// Schedules destruction at the end of the frame. Idempotent; a null or dead handle does nothing.
void Destroy(GameObject* object);
void Destroy(Component* component);
template <typename T>
void Destroy(const Ref<T>& ref) {
    if (T* p = ref.Get()) Destroy(p);
}
// Moves a root object (with its children) into the scene kept across scene loads.
void DontDestroyOnLoad(GameObject* object);

}  // namespace engine

namespace engine {

// Hierarchy access for the templates below, so this header needs no complete Transform.
namespace detail {
int ChildCount(const Transform* t);
GameObject* ChildObject(const Transform* t, int index);
GameObject* ParentObject(const GameObject* o);
}  // namespace detail

template <typename TTransform>
GameObject* GameObject::CreateWith(std::string name, Transform* parent) {
    std::unique_ptr<Transform> transform = std::make_unique<TTransform>();
    return CreateImpl(std::move(name), std::move(transform), parent);
}

template <typename T, typename... Args>
T* GameObject::AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    Attach(std::move(component));
    return raw;
}

template <typename T>
T* GameObject::GetComponent() const {
    for (auto& c : components_) {
        if (c->IsDestroying()) continue;
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_) {
        if (c->IsDestroying()) continue;
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    return out;
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !ActiveInHierarchy()) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (int i = 0; i < detail::ChildCount(transform_); ++i) {
        if (T* t = detail::ChildObject(transform_, i)->GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !ActiveInHierarchy()) return out;
    for (T* t : GetComponents<T>()) out.push_back(t);
    for (int i = 0; i < detail::ChildCount(transform_); ++i) {
        for (T* t : detail::ChildObject(transform_, i)->GetComponentsInChildren<T>(includeInactive))
            out.push_back(t);
    }
    return out;
}

template <typename T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* o = this; o; o = detail::ParentObject(o)) {
        if (T* found = o->GetComponent<T>()) return found;
    }
    return nullptr;
}

template <typename T>
T* Component::GetComponent() const {
    return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_ ? gameObject_->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <typename T>
T* Component::GetComponentInParent() const {
    return gameObject_ ? gameObject_->GetComponentInParent<T>() : nullptr;
}

}  // namespace engine

// Callers of GameObject almost always need Transform too.
#include "engine/core/Transform.h"
