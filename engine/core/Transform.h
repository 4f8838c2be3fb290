#pragma once
// Position, rotation (degrees about z) and scale of a GameObject, and its place in the hierarchy.
// World values are derived from the parent chain on each read; nothing is cached.
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Transform : public Component {
public:
    Transform* GetParent() const { return parent_; }
    // Re-parents this transform (null: make it a root of its scene). Moving under a parent in another
    // scene moves the whole subtree to that scene.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int ChildCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& Children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    // A descendant by name or by a path "a/b/c"; null when absent.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform* ancestor) const;
    Transform* Root();

    Vector3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p) { localPosition_ = p; }
    float LocalEulerZ() const { return localEulerZ_; }
    void SetLocalEulerZ(float degrees) { localEulerZ_ = degrees; }
    Vector3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vector3 s) { localScale_ = s; }

    Vector3 Position() const;
    void SetPosition(Vector3 p);
    float EulerZ() const;
    void SetEulerZ(float degrees);
    Vector3 LossyScale() const;

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

protected:
    // Hook for subclasses (RectTransform) when the parent changes.
    virtual void OnParentChanged() {}

private:
    friend class GameObject;
    friend class Scene;
    friend class World;
    void DetachFromParent();

    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vector3 localPosition_{};
    float localEulerZ_ = 0;
    Vector3 localScale_{1, 1, 1};
};

}  // namespace engine
